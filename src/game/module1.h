#pragma once

#include <QString>

#include <cstdint>

// Flags of the game state are 16-bit integers, tested against exactly these two values.
constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;

// The longest secret phrase, and so the longest whole answer, in characters.
constexpr int kPhraseLimit = 42;

// The one record of game state that every window shares. Nobody is told of a change: the board's
// timers poll it. Everything starts at 0 or empty; the board's load resets the per-game part.
struct Module1 {
    QString Frase_Secreta;
    QString Tema;
    QString Respuesta_Completa;
    std::int16_t Largo_Frase = 0;
    std::int16_t Indice_Tema = 0;
    std::int16_t Total_Letras = 0;
    std::int16_t Indice_Azar = 0;
    std::int16_t Diseno = 0;
    std::int16_t Jugadores = 0;
    std::int16_t Turno = 0;
    std::int16_t Pasos_Visibles = kFalse;
    std::int16_t Animacion_Activa = kFalse;
    std::int16_t Tema_Cambiado = kFalse;
    std::int16_t Juego_Abierto = kFalse;
    std::int16_t Respuesta_Pendiente = kFalse;
    std::int16_t Tema_Automatico = kFalse;
    std::int16_t Modo_Azar = kFalse;

    bool operator==(const Module1&) const = default;
};
