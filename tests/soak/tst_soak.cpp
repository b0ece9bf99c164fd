// A reckless player on every window, through the model's entry points only: clicks on anything, keys
// of every kind, pastes, menus and their keys, close requests, message-box answers and time in every
// order of simultaneous ticks. After each action the rules that hold the whole system are checked, and
// a twin run that skips no idle tick must be in the same observable state; a failing seed is shrunk
// to the shortest action list that still fails, printed for a regular test.
//
// ROPEWELL_SOAK_ACTIONS sets the actions per seed and ROPEWELL_SOAK_SEEDS the number of seeds.
#include "forms/application.h"
#include "forms/virtual_clock.h"
#include "game/frmRopewell.h"
#include "observed_state.h"
#include "session.h"

#include <QStringList>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

using namespace forms;

namespace {

// Guess is a composite: one key in the letter box, 100 ms of time, then a click on cmdOk. The
// others each stand for one kind of input, though TypeText sends several keys.
enum class Act { Click, DblClick, Focus, Type, TypeText, Paste, Menu, Shortcut, Close, Time, Guess, Tab, Arrow };

const char* actName(Act act)
{
    switch (act) {
    case Act::Click: return "click";
    case Act::DblClick: return "dblclick";
    case Act::Focus: return "focus";
    case Act::Type: return "key";
    case Act::TypeText: return "type";
    case Act::Paste: return "paste";
    case Act::Menu: return "menu";
    case Act::Shortcut: return "shortcut";
    case Act::Close: return "close";
    case Act::Time: return "time";
    case Act::Guess: return "guess";
    case Act::Tab: return "tab";
    case Act::Arrow: return "arrow";
    }
    // Reached just for a value outside the enumeration, as the switch has a case for each
    // enumerator.
    return "?";
}

// One action, replayable on a fresh run: its target by name, and a seed for every choice it makes
// (the key, the text, the time, the order of ticks, the answers of its message boxes, the draws).
struct Action {
    Act act = Act::Time;
    // Names and not pointers, because a replay acts on other objects than the run the action was
    // made for. Empty when no target was found; perform() then finds no window and the action has
    // no effect.
    QString form;
    // For a Shortcut this holds "1", "2" or "3", standing for F1 to F3, and not the name of a
    // control.
    QString control;
    std::uint64_t seed = 0;
    // For Tab and Arrow this is the direction, "forward" or "back".
    QString text;  // typed or pasted text, decided when the action was made

    QString describe() const;
};

// The time an action lets pass, and the order of the ticks that fall due together.
struct TimeStep {
    int ms;
    VirtualClock::Order order;
    unsigned shuffleSeed;
};

// Depends on the seed alone and uses a generator of its own, so both twins, a later replay and
// describe() all arrive at the same step.
TimeStep timeStep(std::uint64_t seed)
{
    std::mt19937_64 r(seed);
    // 100 stands twice, which gives it a chance of two in eight.
    static const int spans[] = {10, 20, 100, 100, 300, 500, 1000, 3000};
    const auto order = VirtualClock::Order(r() % 3);
    // Drawn before the span is picked in the return statement. Changing the order of the draws
    // would give recorded seeds another meaning.
    const unsigned shuffleSeed = unsigned(r());
    return {spans[r() % 8], order, shuffleSeed};
}

QString Action::describe() const
{
    // A time action has neither target nor text, so the step derived from its seed is printed
    // instead.
    if (act == Act::Time) {
        const TimeStep step = timeStep(seed);
        static const char* orders[] = {"fixed", "reversed", "shuffled"};
        return QStringLiteral("time %1 ms, %2 order (seed %3)")
            .arg(step.ms)
            .arg(QLatin1String(orders[int(step.order)]))
            .arg(step.shuffleSeed);
    }
    // Pastes can run to 50000 characters; the listing keeps the first 40 and the full length. Line
    // feeds are escaped so that an action stays on one line.
    QString shown = text.size() > 40 ? text.left(40) + QStringLiteral("...(%1)").arg(text.size()) : text;
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QStringLiteral("%1 %2.%3 seed=%4 \"%5\"").arg(QLatin1String(actName(act)), form, control).arg(seed).arg(shown);
}

// Message boxes answered by the action that opened them, with time passing while some wait.
class RandomBoxes : public MessageBoxes {
public:
    // Shared with ActionRandom: answers and draws come from one sequence, so the twins agree only
    // while they ask in the same order.
    std::mt19937_64* rng = nullptr;
    VirtualClock* clock = nullptr;
    // Counts the boxes now letting time pass, one inside the other. A tick fired by advance() may
    // open another box, which calls show() again; the limit of 2 ends that recursion.
    int depth = 0;
    MsgAnswer show(const MessageBoxRequest& request) override
    {
        std::mt19937_64& r = *rng;
        if (depth < 2 && r() % 3 == 0) {
            ++depth;
            // Lets 0 to 399 ms pass while the box is still open, so ticks can arrive before its
            // answer does.
            clock->advance(int(r() % 400));
            --depth;
        }
        // A box with just an OK button takes no draw for its answer; for the others, Yes and No
        // are equally likely.
        if (request.buttons == MsgButtons::Ok)
            return MsgAnswer::Ok;
        return r() % 2 ? MsgAnswer::Yes : MsgAnswer::No;
    }
};

class ActionRandom : public RandomSource {
public:
    std::mt19937_64* rng = nullptr;
    // Ignored on purpose: the numbers must follow from the action's seed alone, or a replay would
    // not repeat them.
    void reseed(std::int64_t) override {}
    double next() override
    {
        // The two ends of the range from 0 up to but not including 1 get one chance in eight each,
        // since a uniform draw would hardly ever hit them. They try the first and the last choice
        // of code that scales the number to an index.
        switch ((*rng)() % 8) {
        case 0: return 0.0;
        case 1: return std::nextafter(1.0, 0.0);
        default: return std::uniform_real_distribution<double>(0.0, 1.0)(*rng);
        }
    }
};

// One run of the program, from its first window until no window is left.
struct Run {
    // The wiring has to be complete before session.start(), which opens the first window and may
    // already need the boxes, the draws or the end report. The addresses of members and of the run
    // itself are handed out here, so a Run must stay where it was built; Twins holds it through a
    // unique_ptr.
    explicit Run(bool skipIdleTicks)
    {
        app.setSkipIdleTicks(skipIdleTicks);
        boxes.clock = &clock;
        boxes.rng = &choices;
        random.rng = &choices;
        app.onEnded = [this] { endedReported = true; };
        session.start();
    }
    // The order of declaration matters: app takes references to clock, boxes and random, and
    // session to app, so they are built first and destroyed last.
    VirtualClock clock;
    std::mt19937_64 choices;  // seeded by each action: its message-box answers and draws
    RandomBoxes boxes;
    ActionRandom random;
    Application app{clock, boxes, random};
    Session session{app};
    bool endedReported = false;

    // What the checks remember between actions.
    int boardGeneration = -1;
    // The caption of a finished game, empty while none has finished since the board's last load.
    QString endCaption;
    bool continued = false;  // "CONTINUAR>>>" has started the turns at least once
};

const QString kNewGame = QStringLiteral("NUEVO JUEGO");
const QString kWon = QStringLiteral("¡SALVADO!");
const QString kLost = QStringLiteral("¡MUERTO!");

// Takes capitals, Ñ, digits and the space. An empty text passes, so callers test for that
// themselves.
bool phraseCharactersOnly(const QString& text)
{
    static const QString allowed = QStringLiteral("1234567890ABCDEFGHIJKLMNÑOPQRSTUVWXYZ ");
    for (QChar ch : text)
        if (!allowed.contains(ch))
            return false;
    return true;
}

// Looks the window up by name among the loaded ones; null once it has been closed, which tells
// perform() that an earlier step took it away.
Form* loadedForm(Run& run, const QString& name)
{
    for (Form* form : run.app.loadedForms())
        if (form->name() == name)
            return form;
    return nullptr;
}

Control* controlNamed(Form& form, const QString& name)
{
    for (Control* control : form.controlList())
        if (control->name() == name)
            return control;
    return nullptr;
}

// The yardstick for input: whatever the model accepts must have been possible here, with the
// window loaded and enabled and the control shown and enabled.
bool playerCouldUse(const Control& control)
{
    const Form& form = control.form();
    return form.loaded() && form.enabled() && control.shownToUser() && control.enabledForUser();
}

// The rules of the whole system, after every action; the first broken one, or nothing.
std::optional<QString> brokenRule(Run& run)
{
    auto fail = [](const QString& what) { return std::optional<QString>(what); };
    Module1& m = run.session.module1;

    // Both directions are checked: an ended run with a window left fails, and so does a run
    // without windows that has not ended.
    if (run.app.ended() != run.app.loadedForms().empty())
        return fail(QStringLiteral("the run ends exactly when no window is left loaded"));
    if (run.app.ended() && !run.endedReported)
        return fail(QStringLiteral("the end of the run was reported"));
    // An unload or a disabled timer must also take the timer off the clock, or it would fire into
    // a window that is gone.
    for (Timer* timer : run.clock.runningTimers())
        if (!timer->form().loaded() || !timer->armed())
            return fail(QStringLiteral("timer %1 of an unloaded window or disabled timer is armed").arg(timer->name()));
    if (m.Diseno < 0 || m.Diseno > 2)
        return fail(QStringLiteral("Diseno within 0 to 2"));
    for (std::int16_t flag : {m.Pasos_Visibles, m.Animacion_Activa, m.Tema_Cambiado, m.Juego_Abierto,
                              m.Respuesta_Pendiente, m.Tema_Automatico, m.Modo_Azar})
        if (flag != kTrue && flag != kFalse)
            return fail(QStringLiteral("flags are -1 or 0"));

    // The phrase is held to its rules only while a game is open. A space at its start is refused,
    // but one at its end is not; 42 is also the number of letter cells walked below.
    if (m.Juego_Abierto == kTrue) {
        if (m.Frase_Secreta.isEmpty() || m.Frase_Secreta.startsWith(QLatin1Char(' '))
            || !phraseCharactersOnly(m.Frase_Secreta) || m.Frase_Secreta.size() > 42)
            return fail(QStringLiteral("an open game has a valid phrase: \"%1\"").arg(m.Frase_Secreta));
        // Spaces count for the length but not for the letters: "LA OSA" has a length of 6 and 5
        // letters.
        if (m.Largo_Frase != m.Frase_Secreta.size()
            || m.Total_Letras != m.Frase_Secreta.size() - m.Frase_Secreta.count(QLatin1Char(' ')))
            return fail(QStringLiteral("an open game's length and letter count match its phrase"));
    }

    // Disabling, hiding or unloading something must move the focus away as well; a window without
    // focus passes.
    for (const Form* form : run.app.loadedForms())
        if (const Control* focused = form->focused(); focused && !focused->canTakeFocusNow())
            return fail(QStringLiteral("the focus of %1 is on %2, which cannot take it").arg(form->name(), focused->name()));

    Form* boardForm = run.session.windows.frmRopewell;
    // The rules from here on read the board's controls, so they end here without a board. Setting
    // -1 makes the next load count as a new one, which clears endCaption further down.
    if (!boardForm->loaded()) {
        run.boardGeneration = -1;
        return std::nullopt;
    }
    frmRopewell& board = run.session.board();
    frmRopewellControls& c = board.controls();

    // A disabled board with none of these three windows open could not be used again, as nothing
    // would be left to enable it.
    if (!board.enabled()) {
        const bool held = (run.session.windows.frmWord && run.session.windows.frmWord->loaded())
                          || (run.session.windows.frmDiseno && run.session.windows.frmDiseno->loaded())
                          || (run.session.windows.frmWTime && run.session.windows.frmWTime->loaded());
        if (!held)
            return fail(QStringLiteral("the board is disabled only while a dialog that re-enables it is open"));
    }
    if (board.Paso < 1 || board.Paso > 5)
        return fail(QStringLiteral("Paso within 1 to 5"));
    // Tested from the first accepted "CONTINUAR>>>" on. With a player count of 0 the upper bound
    // is still 1, so turn 1 passes.
    if (run.continued && (m.Turno < 1 || m.Turno > std::max<std::int16_t>(1, m.Jugadores)))
        return fail(QStringLiteral("Turno %1 within 1 to the player count %2").arg(m.Turno).arg(m.Jugadores));
    if (run.continued && (m.Jugadores < 0 || m.Jugadores > 10))
        return fail(QStringLiteral("a board plays with up to 10 players, not %1").arg(m.Jugadores));
    if (c.mnuMenuLessons.checked() != (m.Pasos_Visibles == kTrue))
        return fail(QStringLiteral("the mark of \"Señalar Pasos\" agrees with the hints"));
    if (c.mnuMenuTime.checked() != (m.Animacion_Activa == kFalse))
        return fail(QStringLiteral("the mark of \"Detener Animación\" agrees with the animation"));

    // Once an empty cell has been seen, a written one is a gap: with cells 1, 2 and 4 written, the
    // check fails at k = 4.
    bool emptySeen = false;
    for (int k = 1; k <= 8; ++k) {
        const bool written = !c.lblStrike(k).caption().isEmpty();
        if (written && emptySeen)
            return fail(QStringLiteral("strikes fill the strike cells from the first, with no gap"));
        emptySeen = emptySeen || !written;
    }
    // Skipped while no phrase has been set, when there is no letter total to compare with.
    if (m.Largo_Frase > 0 && board.Letras_Descubiertas > m.Total_Letras)
        return fail(QStringLiteral("no more letters found (%1) than the phrase has (%2)")
                        .arg(board.Letras_Descubiertas)
                        .arg(m.Total_Letras));
    int shownCells = 0;
    // Walks all the cells, live or not, so that a letter uncovered beyond the phrase is caught
    // too. The count also serves the checks on the open game and on the victory.
    for (int i = 1; i <= 42; ++i) {
        if (c.lblLetter(i).visible() && !c.lnLetter(i).visible())
            return fail(QStringLiteral("only live cells are uncovered (cell %1)").arg(i));
        shownCells += c.lblLetter(i).visible() ? 1 : 0;
    }
    // Limited to an open game; a finished one is covered by the victory rule at the end.
    if (m.Juego_Abierto == kTrue && shownCells != board.Letras_Descubiertas)
        return fail(QStringLiteral("the found count (%1) is the uncovered cells (%2)")
                        .arg(board.Letras_Descubiertas)
                        .arg(shownCells));

    // A game ends once per board load, one way only, and its caption stays.
    const QString caption = c.lblGame.caption();
    // A new generation is a fresh load and may start from any caption; within one load the
    // remembered end must not change.
    if (board.generation() != run.boardGeneration) {
        run.boardGeneration = board.generation();
        run.endCaption.clear();
    }
    if (!run.endCaption.isEmpty() && caption != run.endCaption)
        return fail(QStringLiteral("the end of a game (%1) stays until the next load, not \"%2\"").arg(run.endCaption, caption));
    // Remembered before the state is checked, so later actions are held to this caption until the
    // board is loaded again.
    if (caption == kWon || caption == kLost) {
        run.endCaption = caption;
        if (m.Juego_Abierto != kFalse || board.Paso != 5)
            return fail(QStringLiteral("a game that ended is closed at step 5"));
    } else if (!caption.startsWith(kNewGame) && !caption.startsWith(QStringLiteral("JUGANDO"))) {
        // The two accepted beginnings leave room for what follows them, as in "NUEVO JUEGO >>>".
        return fail(QStringLiteral("the status caption \"%1\" is one the board writes").arg(caption));
    }
    // The game is closed by now, so the comparison for open games above does not apply and the
    // cells are counted against the letter total instead.
    if (caption == kWon && shownCells != m.Total_Letras)
        return fail(QStringLiteral("a victory shows every live cell"));
    return std::nullopt;
}

// Characters a player may press: mostly what the boxes take, often what they refuse.
QString someKeys(std::mt19937_64& r, const Module1& m)
{
    // A pool is picked first and a character from it second, so Enter, alone in its pool, comes up
    // as often as all the capitals together.
    static const QStringList pools{
        QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ"), QStringLiteral("abcdefghijklmnñopqrstuvwxyz"),
        QStringLiteral("0123456789"),          QStringLiteral("  "),
        QStringLiteral("ÁÉÍÓÚÜ.,-!?¿¡@#"),     QString(QChar(char16_t(kKeyBackspace))),
        QString(QChar(char16_t(kKeyEnter))),   QString(QChar(char16_t(kKeyEscape)))};
    // Of twelve values, 0 to 2 take a character of the phrase and 3 a control code from 0 to 31.
    // The rest go to the pools, and so do 0 to 2 while there is no phrase. The result is one
    // character in every case, which Guess relies on.
    const unsigned pick = unsigned(r() % 12);
    if (pick < 3 && !m.Frase_Secreta.isEmpty())  // a good guess now and then
        return QString(m.Frase_Secreta.at(qsizetype(r() % std::uint64_t(m.Frase_Secreta.size()))));
    if (pick == 3)
        return QString(QChar(char16_t(r() % 32)));
    const QString& pool = pools.at(qsizetype(r() % std::uint64_t(pools.size())));
    return QString(pool.at(qsizetype(r() % std::uint64_t(pool.size()))));
}

QString somePhrase(std::mt19937_64& r, const Module1& m)
{
    // A mix of forms: double, leading and trailing spaces, lower case, a digit, one letter
    // repeated, and a single Ñ.
    static const QStringList phrases{QStringLiteral("OSO"), QStringLiteral("LA OSA"), QStringLiteral("SALSA  VERDE"),
                                     QStringLiteral("ÑANDU 2"), QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"),
                                     QStringLiteral(" OSO"), QStringLiteral("oso"), QStringLiteral("OSO "),
                                     QStringLiteral("Ñ")};
    if (r() % 3 == 0 && !m.Frase_Secreta.isEmpty())
        return m.Frase_Secreta;  // the right whole answer
    return phrases.at(qsizetype(r() % std::uint64_t(phrases.size())));
}

QString somePaste(std::mt19937_64& r)
{
    switch (r() % 8) {
    case 0: return QString();
    // From 1 to 50000 characters, far beyond the longest phrase.
    case 1: return QString(int(1 + r() % 50000), QLatin1Char('A'));
    case 2: return QStringLiteral("hola mundo");
    case 3: return QStringLiteral("😀😀OSO😀");
    case 4: return QStringLiteral("LA\r\nOSA\n");
    // 41 letters and an emoji of two UTF-16 units make 43 units, so a cut at 42 falls between the
    // halves of the emoji.
    case 5: return QStringLiteral(" LEADING");
    case 6: return QString(41, QLatin1Char('B')) + QStringLiteral("😀");
    default: return QStringLiteral("PERRO");
    }
}

template <class T>
T* pick(std::mt19937_64& r, const std::vector<T*>& items)
{
    // An empty list gives null and takes no draw; without the test the remainder would be a
    // division by zero.
    return items.empty() ? nullptr : items.at(std::size_t(r() % items.size()));
}

// A new action for the run as it stands, biased so that games start, go on and end in every way.
Action makeAction(Run& run, std::mt19937_64& r)
{
    // Reads the state of the run but changes nothing in it; perform() does the acting. The draws
    // come from the test's own generator r, not from the run's choices, so making an action does
    // not disturb the answers given while one is performed.
    Action a;
    a.seed = r();
    std::vector<Control*> all, usable, boxes, menus;
    for (Form* form : run.app.loadedForms()) {
        for (Control* control : form->controlList()) {
            // Every control goes in here, timers, hidden ones and menus included, so that the
            // model also gets input it has to refuse.
            all.push_back(control);
            if (control->kind() == Kind::Menu) {
                // Entries without a parent are the headings of the menu bar; they are left out
                // because picking one is not a command.
                if (static_cast<MenuEntry*>(control)->parentMenu())
                    menus.push_back(control);
                continue;
            }
            if (control->kind() == Kind::Timer)
                continue;
            if (playerCouldUse(*control)) {
                usable.push_back(control);
                if (control->kind() == Kind::TextBox)
                    boxes.push_back(control);
            }
        }
    }
    // Null leaves both names empty, and the action then has no effect, for instance a key press
    // while no text box can be used.
    auto target = [&](Control* control) {
        if (control) {
            a.form = control->form().name();
            a.control = control->name();
        }
    };
    // The way out of a run is rare, so that runs get far: "Salir" and the close boxes mostly wait.
    auto endsRun = [](const Control* control) {
        return control && (control->name() == QStringLiteral("mnuMenuExit"));
    };
    const unsigned roll = unsigned(r() % 100);
    const Module1& m = run.session.module1;
    // About a third of the actions in an open game are guesses, since unguided clicks and keys
    // would seldom bring a game to its end.
    if (m.Juego_Abierto == kTrue && r() % 3 == 0) {
        // A player at the board: a letter, the permit's tick, then OK.
        a.act = Act::Guess;
        a.form = QStringLiteral("frmRopewell");
        a.control = QStringLiteral("txtLetter");
        // Three times in four a letter of the phrase, otherwise any key. The remainder needs a
        // phrase that is not empty, which brokenRule() has confirmed for an open game after the
        // previous action.
        a.text = r() % 4 ? QString(m.Frase_Secreta.at(qsizetype(r() % std::uint64_t(m.Frase_Secreta.size()))))
                         : someKeys(r, m);
        // A space is no guess, so E takes its place.
        if (a.text == QStringLiteral(" "))
            a.text = QStringLiteral("E");
        return a;
    }
    if (roll < 30) {
        a.act = Act::Click;
        // Buttons and options move the game on; the rest mostly shows the model's refusals.
        std::vector<Control*> buttons;
        // While a game is open, cmdNewGame gets into the list one time in five, which keeps clicks
        // on it from crowding out play.
        for (Control* control : usable)
            if (control->kind() == Kind::CommandButton || control->kind() == Kind::OptionButton
                || control->kind() == Kind::CheckBox || control->kind() == Kind::Label)
                if (control->name() != QStringLiteral("cmdNewGame") || m.Juego_Abierto != kTrue || r() % 5 == 0)
                    buttons.push_back(control);
        // One click in ten goes to any control at all. Of the others three in four go to the
        // buttons list and one in four to whatever can be used, which makes 10, 67.5 and 22.5
        // percent.
        target(r() % 10 == 0 ? pick(r, all) : r() % 4 ? pick(r, buttons) : pick(r, usable));
    } else if (roll < 48) {
        a.act = Act::Type;
        target(pick(r, boxes));
        a.text = someKeys(r, m);
    } else if (roll < 55) {
        a.act = Act::TypeText;
        target(pick(r, boxes));
        a.text = somePhrase(r, m);
    } else if (roll < 58) {
        a.act = Act::Paste;
        target(pick(r, boxes));
        a.text = somePaste(r);
    } else if (roll < 61) {
        a.act = Act::DblClick;
        target(pick(r, all));
    } else if (roll < 63) {
        a.act = Act::Focus;
        target(pick(r, all));
    } else if (roll < 67) {
        a.act = Act::Menu;
        Control* entry = pick(r, menus);
        // Nine times in ten the way out is dropped, and the action stays a Menu without a target.
        if (endsRun(entry) && r() % 10 != 0)
            entry = nullptr;
        target(entry);
    } else if (roll < 70) {
        a.act = Act::Shortcut;
        Form* form = pick(r, run.app.loadedForms());
        a.form = form ? form->name() : QString();
        a.control = QString::number(1 + r() % 3);
    } else if (roll < 70 + (r() % 5 == 0 ? 2 : 0)) {
        // Rolls 70 and 71 close a window one time in five, which is 0.4 percent of the rolls that
        // get this far; otherwise they fall through to the Tab and arrow branch.
        a.act = Act::Close;
        Form* form = pick(r, run.app.loadedForms());
        a.form = form ? form->name() : QString();
    } else if (roll < 76) {
        // Tab, Shift+Tab and the arrow keys on the control that has the focus.
        Form* form = pick(r, run.app.loadedForms());
        a.act = r() % 2 ? Act::Tab : Act::Arrow;
        a.form = form ? form->name() : QString();
        // The arrow key acts on a control and so needs its name; without focus the name stays
        // empty and nothing happens. Tab goes to the window and does without it.
        if (a.act == Act::Arrow && form && form->focused())
            a.control = form->focused()->name();
        a.text = r() % 2 ? QStringLiteral("forward") : QStringLiteral("back");
    } else {
        // Rolls 76 to 99, so nearly a quarter of the rolls let time pass. The span and the order
        // come from a.seed in perform().
        a.act = Act::Time;
    }
    return a;
}

// Runs one action; the first broken rule, or nothing.
std::optional<QString> perform(std::unique_ptr<Run>& run, const Action& a)
{
    // Seeding anew for each action makes its answers and draws independent of the actions before
    // it. That is what lets shrink() drop actions without giving the remaining ones other random
    // numbers.
    run->choices.seed(a.seed);

    Form* form = a.form.isEmpty() ? nullptr : loadedForm(*run, a.form);
    Control* control = form && !a.control.isEmpty() ? controlNamed(*form, a.control) : nullptr;
    // Taken before the action, because the action itself may close the window or disable the
    // control.
    const bool usable = control && playerCouldUse(*control);
    // Set by the actions aimed at one control and judged against usable at the end. Keys, guesses
    // and Tab make their own comparison; the results of shortcuts and close requests are not
    // judged.
    bool taken = false;
    switch (a.act) {
    case Act::Click:
        if (control && control->kind() != Kind::Menu)
            taken = run->app.click(*control);
        break;
    case Act::DblClick:
        if (control)
            taken = run->app.dblClick(*control);
        break;
    case Act::Focus:
        if (control)
            taken = run->app.focus(*control);
        break;
    case Act::Type:
    case Act::TypeText:
        if (control && control->kind() == Kind::TextBox) {
            auto& box = static_cast<TextBox&>(*control);
            for (QChar ch : a.text) {
                // The box may go away with any key (Enter on an OK).
                Form* still = loadedForm(*run, a.form);
                // Compares the address as well as the name: a box of the same name in a newly
                // built window is not the one being typed into.
                if (!still || controlNamed(*still, a.control) != &box)
                    break;
                // Asked again for each key, since the previous one may have disabled the window or
                // the box.
                const bool couldType = playerCouldUse(box);
                if (run->app.keyPress(box, std::int16_t(ch.unicode())) && !couldType)
                    return QStringLiteral("the model took a key that a player could not type");
            }
        }
        break;
    case Act::Paste:
        if (control && control->kind() == Kind::TextBox) {
            auto& box = static_cast<TextBox&>(*control);
            // The paste goes to the end: the whole new text is handed over, with the caret behind
            // it.
            taken = run->app.editText(box, box.text() + a.text, int(box.text().size() + a.text.size()));
        }
        break;
    case Act::Menu:
        if (control && control->kind() == Kind::Menu)
            taken = run->app.menu(static_cast<MenuEntry&>(*control));
        break;
    case Act::Shortcut:
        if (form)
            run->app.shortcut(*form, a.control == QStringLiteral("1")   ? Shortcut::F1
                                     : a.control == QStringLiteral("2") ? Shortcut::F2
                                                                        : Shortcut::F3);
        break;
    case Act::Close:
        if (form)
            run->app.requestClose(*form);
        break;
    case Act::Guess:
        if (control && control->kind() == Kind::TextBox) {
            auto& box = static_cast<TextBox&>(*control);
            const bool couldType = playerCouldUse(box);
            if (run->app.keyPress(box, std::int16_t(a.text.at(0).unicode())) && !couldType)
                return QStringLiteral("the model took a key that a player could not type");
            // Gives the board's timers the time to react to the letter before OK is clicked.
            run->clock.advance(100);
            // Looked up again, because ticks during the wait, or a message box they open, may have
            // closed the board or changed its controls.
            Form* board = loadedForm(*run, a.form);
            if (Control* ok = board ? controlNamed(*board, QStringLiteral("cmdOk")) : nullptr) {
                const bool couldClick = playerCouldUse(*ok);
                if (run->app.click(*ok) && !couldClick)
                    return QStringLiteral("the model took input that a player could not give");
            }
        }
        break;
    case Act::Tab:
        // Tab belongs to a window and not to a control, so it is judged by whether the window is
        // enabled.
        if (form && run->app.tabKey(*form, a.text == QStringLiteral("forward")) && !form->enabled())
            return QStringLiteral("the model took input that a player could not give");
        break;
    case Act::Arrow:
        if (control)
            taken = run->app.arrowKey(*control, a.text == QStringLiteral("forward"));
        break;
    case Act::Time: {
        const TimeStep step = timeStep(a.seed);
        // The order stays set on the clock: later guesses and message boxes that let time pass use
        // it too, until the next time action.
        run->clock.setOrder(step.order, step.shuffleSeed);
        run->clock.advance(step.ms);
        break;
    }
    }
    // Compares the model's answer with what was possible beforehand. The opposite case, usable
    // input that was refused, is no failure.
    if (taken && !usable)
        return QStringLiteral("the model took input that a player could not give");
    // From "CONTINUAR>>>" on, every board counts its turns.
    if (taken && a.act == Act::Click && a.form == QStringLiteral("frmMenu") && a.control == QStringLiteral("cmdOk"))
        run->continued = true;
    return brokenRule(*run);
}

// The run under test, which skips the ticks that would change nothing, and its twin, which skips none.
struct Twins {
    // Both start from the same state and get the same actions, so whatever differs afterwards
    // comes from the skipping.
    std::unique_ptr<Run> run = std::make_unique<Run>(true);
    std::unique_ptr<Run> twin = std::make_unique<Run>(false);
    std::uint64_t skippedBefore = 0;  // ticks skipped in the runs that have ended
    // Past runs plus the current one; skippedBefore has to be brought up to date before an ended
    // run is replaced.
    std::uint64_t skipped() const { return skippedBefore + run->app.skippedTicks(); }
};

// Runs one action on both; the first broken rule or difference, or nothing. Ended runs start anew.
std::optional<QString> perform(Twins& twins, const Action& a)
{
    // The skipping run goes first, so a rule broken in both is reported without the prefix; with
    // the prefix, it was broken in the twin alone.
    if (auto broken = perform(twins.run, a))
        return broken;
    if (auto broken = perform(twins.twin, a))
        return QStringLiteral("without skipping: ") + *broken;
    Run& x = *twins.run;
    Run& y = *twins.twin;
    if (auto differs = observed::difference(x.app, x.clock, x.session, y.app, y.clock, y.session))
        return QStringLiteral("the run that skips idle ticks differs from its twin in ") + *differs;
    // Looking at one run is enough, since difference() has already found that both ended or
    // neither did.
    if (x.app.ended()) {
        // Read before the next statement, which destroys the run that x refers to.
        twins.skippedBefore += x.app.skippedTicks();
        twins.run = std::make_unique<Run>(true);
        twins.twin = std::make_unique<Run>(false);
    }
    return std::nullopt;
}

// Replays the actions on fresh runs; the index of the first that breaks a rule, with the rule.
std::optional<std::pair<std::size_t, QString>> replay(const std::vector<Action>& actions)
{
    // Starts from new runs, so the outcome depends on the list alone and the index found can be
    // reproduced.
    Twins twins;
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (auto broken = perform(twins, actions[i]))
            return std::make_pair(i, *broken);
    return std::nullopt;
}

// Removes what the failure does not need: halves, quarters, ... down to single actions.
std::vector<Action> shrink(std::vector<Action> actions, const QString& rule)
{
    // The text must match in full, including any numbers in it. A candidate that fails with "Turno
    // 3 ..." does not stand in for one that failed with "Turno 4 ...", so shrinking cannot drift
    // to another failure.
    auto stillFails = [&](const std::vector<Action>& candidate) {
        auto result = replay(candidate);
        return result && result->second == rule;
    };
    // The most replays that shrinking may take; when they run out, the shortest list so far is
    // returned, and it still fails.
    int budget = 3000;
    // Eight actions are tried in chunks of 4, 2 and 1. A list of one gives a chunk of 0 and comes
    // back unchanged.
    for (std::size_t chunk = actions.size() / 2; chunk >= 1 && budget > 0; chunk /= 2) {
        bool removed = true;
        // Repeats a size while it still removes something, because an action can become
        // superfluous once another is gone.
        while (removed && budget > 0) {
            removed = false;
            for (std::size_t start = 0; start < actions.size() && budget > 0;) {
                std::vector<Action> candidate(actions.begin(), actions.begin() + std::ptrdiff_t(start));
                // Copies everything but the chunk at start. The minimum clips the last one: with 5
                // actions, a chunk of 2 and start at 4, just the fifth is left out.
                candidate.insert(candidate.end(), actions.begin() + std::ptrdiff_t(std::min(actions.size(), start + chunk)),
                                 actions.end());
                --budget;
                if (stillFails(candidate)) {
                    // start stays where it is, since the actions behind the removed chunk have
                    // moved up to that position.
                    actions = std::move(candidate);
                    removed = true;
                } else {
                    start += chunk;
                }
            }
        }
    }
    return actions;
}

// An unset or empty variable gives the fallback. Text that does not begin with a number reads as 0
// through atoi.
int envOr(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

}  // namespace

class tst_soak : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aRecklessPlayerBreaksNoRule_data()
    {
        QTest::addColumn<std::uint64_t>("seed");
        const int seeds = envOr("ROPEWELL_SOAK_SEEDS", 10);
        // The row's name shows the small number but the failure message the multiplied one: row
        // "seed 2" runs with 15838.
        for (int s = 1; s <= seeds; ++s)
            QTest::addRow("seed %d", s) << std::uint64_t(s * 7919);
    }
    void aRecklessPlayerBreaksNoRule()
    {
        QFETCH(std::uint64_t, seed);
        const int count = envOr("ROPEWELL_SOAK_ACTIONS", 2000);
        std::mt19937_64 r(seed);
        std::vector<Action> actions;
        Twins twins;
        // A reference to the pointer and not to the run, so it follows when perform() puts a new
        // run in its place.
        const std::unique_ptr<Run>& run = twins.run;
        int runs = 1, wins = 0, deaths = 0, games = 0;

        for (int i = 0; i < count; ++i) {
            actions.push_back(makeAction(*run, r));
            // Copied before the action, which may unload the board or replace the run; comparing
            // it with the caption afterwards counts an end once and not after every later action.
            const QString before = run->session.windows.frmRopewell->loaded()
                                       ? run->session.board().controls().lblGame.caption()
                                       : QString();
            // The new run is built while the old one still exists, so a replaced run is bound to
            // show up as a different address.
            Run* current = run.get();
            const bool openBefore = run->session.module1.Juego_Abierto == kTrue;
            if (auto broken = perform(twins, actions.back())) {
                // The list ends with the action that failed, so a replay of all of it is the
                // starting point for shrinking.
                const std::vector<Action> shortest = shrink(actions, *broken);
                QString listing;
                for (const Action& a : shortest)
                    listing += QStringLiteral("\n  ") + a.describe();
                QFAIL(qPrintable(QStringLiteral("%1 (action %2 of seed %3); shortest list, %4 actions:%5")
                                     .arg(*broken)
                                     .arg(i + 1)
                                     .arg(seed)
                                     .arg(shortest.size())
                                     .arg(listing)));
            }
            // When the run was replaced, before and openBefore belong to the old one, so nothing
            // but the new run is counted.
            if (run.get() != current) {
                ++runs;
            } else if (run->session.windows.frmRopewell->loaded()) {
                const QString after = run->session.board().controls().lblGame.caption();
                // Adds 1 when the action took the game from closed to open; a game already open
                // before it is not counted again.
                games += !openBefore && run->session.module1.Juego_Abierto == kTrue;
                wins += after == kWon && before != kWon;
                deaths += after == kLost && before != kLost;
            }
        }
        // Shows how far a passing seed got: without games, ends or skipped ticks in these figures,
        // the rules about them would hardly have been tried.
        qInfo("seed %llu: %d actions, %d runs, %d games opened, %d victories, %d deaths, %llu idle ticks skipped",
              static_cast<unsigned long long>(seed), count, runs, games, wins, deaths,
              static_cast<unsigned long long>(twins.skipped()));
    }
};

QTEST_GUILESS_MAIN(tst_soak)
#include "tst_soak.moc"
