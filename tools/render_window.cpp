// render_window STATE OUTDIR: drives a run of the game to STATE on virtual time, through the model's
// public entry points only, and writes one PNG per shown window (OUTDIR/<form name>.png). It renders on
// the offscreen platform, so it needs no display.
#include "assets/built_in_pictures.h"
#include "forms/application.h"
#include "forms/qt/look.h"
#include "forms/qt/view_factory.h"
#include "forms/virtual_clock.h"
#include "game/frmRopewell.h"
#include "phrase/frmWord.h"
#include "session.h"
#include "shell/frmDiseno.h"
#include "shell/frmMenu.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <map>
#include <random>

namespace {

// Every box is answered with its first choice (OK, Yes), and shown on stderr.
class AnsweringBoxes : public forms::MessageBoxes {
public:
    forms::MsgAnswer show(const forms::MessageBoxRequest& request) override
    {
        std::fprintf(stderr, "render_window: message box \"%s\": %s\n", qPrintable(request.title),
                     qPrintable(request.prompt));
        return request.buttons == forms::MsgButtons::YesNo ? forms::MsgAnswer::Yes : forms::MsgAnswer::Ok;
    }
};

// The same draws at every run, so that the pictures can be compared.
class SeededRandom : public forms::RandomSource {
public:
    void reseed(std::int64_t) override {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937 engine_{20240601};
};

struct Run {
    assets::BuiltInPictures pictures;  // these two outlive the windows
    forms::qt::QtViewFactory views{pictures};
    forms::VirtualClock clock;
    AnsweringBoxes boxes;
    SeededRandom random;
    forms::Application app{clock, boxes, random};
    Session session{app};

    Run() { app.setViewFactory(&views); }

    void advance(int ms) { clock.advance(ms); }
    void click(forms::Control& control)
    {
        if (!app.click(control))
            fail(QStringLiteral("cannot click ") + control.name());
    }
    void menu(forms::MenuEntry& entry)
    {
        if (!app.menu(entry))
            fail(QStringLiteral("cannot choose ") + entry.name());
    }
    void type(forms::TextBox& box, const QString& text)
    {
        for (QChar ch : text)
            if (!app.keyPress(box, std::int16_t(ch.unicode())))
                fail(QStringLiteral("cannot type into ") + box.name());
    }
    [[noreturn]] static void fail(const QString& why)
    {
        std::fprintf(stderr, "render_window: %s\n", qPrintable(why));
        std::exit(2);
    }
};

// The states, each built on an earlier one. Add a state here to render it.
using Step = std::function<void(Run&)>;
const std::map<QString, Step>& states();

void reach(const QString& state, Run& run) { states().at(state)(run); }

const std::map<QString, Step>& states()
{
    static const std::map<QString, Step> table = [] {
        std::map<QString, Step> t;
        // The start of the run: the splash at its fourth frame.
        t[QStringLiteral("splash")] = [](Run& run) {
            run.session.start();
            run.advance(300);
        };
        // The splash's 28th tick has shown the player count.
        t[QStringLiteral("players")] = [](Run& run) {
            run.session.start();
            run.advance(2100 + 50);
        };
        t[QStringLiteral("players-count")] = [](Run& run) {
            reach(QStringLiteral("players"), run);
            auto& players = run.session.players().controls();
            run.click(players.Option4);
            run.app.editText(players.txtCant, QStringLiteral("7"), 1);
            run.advance(50);
        };
        // The board opened as "CONTINUAR>>>" opens it.
        t[QStringLiteral("board")] = [](Run& run) {
            run.session.module1.Turno = 1;
            run.session.module1.Indice_Tema = 1;
            run.session.board().show();
            run.advance(300);
        };
        // "JUGAR": the board disables itself behind the phrase window.
        t[QStringLiteral("word")] = [](Run& run) {
            reach(QStringLiteral("board"), run);
            run.click(run.session.board().controls().cmdGame);
            run.advance(300);
        };
        t[QStringLiteral("word-typed")] = [](Run& run) {
            reach(QStringLiteral("word"), run);
            run.type(run.session.word().controls().txtWord, QStringLiteral("LA CASA AZUL"));
            run.advance(100);
        };
        // The phrase handed to the board, the theme confirmed, one letter found and one missed.
        t[QStringLiteral("game")] = [](Run& run) {
            reach(QStringLiteral("word-typed"), run);
            run.click(run.session.word().controls().cmdOk);
            run.advance(300);
            auto& board = run.session.board().controls();
            run.type(board.txtTheme, QStringLiteral("Colores"));
            run.click(board.cmdConfirm);
            run.advance(200);
            for (const QString& letter : {QStringLiteral("A"), QStringLiteral("X")}) {
                run.type(board.txtLetter, letter);
                run.advance(200);
                run.click(board.cmdOk);
                run.advance(500);
            }
        };
        // "Cambiar Diseño" during a game, "Colores" picked: the disabled board follows.
        t[QStringLiteral("design")] = [](Run& run) {
            reach(QStringLiteral("game"), run);
            run.menu(run.session.board().controls().mnuMenuColors);
            run.click(run.session.design().controls().Option2);
            run.advance(200);
        };
        t[QStringLiteral("help")] = [](Run& run) {
            reach(QStringLiteral("board"), run);
            run.menu(run.session.board().controls().mnuHelpAyuda);
            run.advance(100);
        };
        t[QStringLiteral("about")] = [](Run& run) {
            reach(QStringLiteral("board"), run);
            run.menu(run.session.board().controls().mnuHelpAbout);
            run.advance(100);
        };
        return t;
    }();
    return table;
}

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform warns of every window it cannot raise or size by hints.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QStringLiteral("This plugin does not support")))
        defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(quietHandler);
    QApplication qapp(argc, argv);
    forms::qt::applyLook();  // as the game looks

    const QStringList args = QCoreApplication::arguments();
    const auto state = args.size() == 3 ? states().find(args.at(1)) : states().end();
    if (state == states().end()) {
        QStringList names;
        for (const auto& [name, step] : states())
            names << name;
        std::fprintf(stderr, "usage: render_window STATE OUTDIR\nstates: %s\n", qPrintable(names.join(u' ')));
        return 2;
    }
    const QDir outdir(args.at(2));
    if (!QDir().mkpath(outdir.path())) {
        std::fprintf(stderr, "render_window: cannot create %s\n", qPrintable(outdir.path()));
        return 2;
    }

    Run run;
    state->second(run);
    QCoreApplication::processEvents();

    int written = 0;
    for (const forms::Form* form : run.app.loadedForms()) {
        QWidget* window = form->shown() ? forms::qt::windowOf(*form) : nullptr;
        if (!window)
            continue;
        const QString path = outdir.filePath(form->name() + QStringLiteral(".png"));
        if (!window->grab().save(path)) {
            std::fprintf(stderr, "render_window: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
        ++written;
    }
    return written > 0 ? 0 : 1;
}
