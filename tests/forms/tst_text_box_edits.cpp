// What a text box with a maximum length makes of a paste, a deletion and keys over a selection: the text
// already there stays, only what fits of the new text goes in at the caret.
#include "forms/application.h"
#include "forms/virtual_clock.h"
#include "harness.h"

#include <QTest>

using namespace forms;

namespace {

constexpr int kMax = 6;

struct BoxControls : ControlSet {
    explicit BoxControls(Form& form) : box(form, QStringLiteral("box")) { box.setMaxLength(kMax); }
    TextBox box;
};

class BoxForm : public FormWith<BoxControls, NoVars> {
public:
    using FormWith::FormWith;

protected:
    void Form_Load() override {}
};

struct Run {
    VirtualClock clock;
    ScriptedMessageBoxes boxes;
    FixedRandom random;
    Application app{clock, boxes, random};
    BoxForm form{app, QStringLiteral("form")};
    TextBox& box()
    {
        if (!form.loaded())
            form.show();
        return form.controls().box;
    }
};

const QString kFace = QStringLiteral("\U0001F600");  // two UTF-16 units

QString s(const char* latin) { return QString::fromLatin1(latin); }

}  // namespace

class tst_text_box_edits : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The widget edits by itself and reports the text it would show, with its caret after what it
    // inserted; the box keeps its own text around the edit and takes only what fits of the inserted part.
    void anEditInsertsOnlyWhatFits_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");
        QTest::newRow("caret at the start") << s("ABCD") << 0 << 0 << s("XYZ") << s("XYABCD") << 2;
        QTest::newRow("caret in the middle") << s("ABCD") << 2 << 0 << s("XYZ") << s("ABXYCD") << 4;
        QTest::newRow("caret at the end") << s("ABCD") << 4 << 0 << s("XYZ") << s("ABCDXY") << 6;
        QTest::newRow("all of it fits") << s("ABC") << 1 << 0 << s("XYZ") << s("AXYZBC") << 4;
        QTest::newRow("a selection replaced by a longer paste") << s("ABCDEF") << 1 << 2 << s("WXYZ") << s("AWXDEF") << 3;
        QTest::newRow("the same letters as around the caret") << s("AAAA") << 2 << 0 << s("AAB") << s("AAAAAA") << 4;
        QTest::newRow("a face at the cut stays out whole") << s("ABCD") << 2 << 0 << s("X") + kFace + s("Y") << s("ABXCD") << 3;
        QTest::newRow("a face that fits goes in whole") << s("ABC") << 0 << 0 << kFace + s("ZZ") << kFace + s("ZABC") << 3;
        QTest::newRow("a full box takes nothing") << s("ABCDEF") << 3 << 0 << s("XY") << s("ABCDEF") << 3;
        QTest::newRow("the Delete key takes the next character") << s("ABCD") << 1 << 1 << s("") << s("ACD") << 1;
        QTest::newRow("a cut of a selection beside a face") << s("A") + kFace + s("BC") << 1 << 2 << s("") << s("ABC") << 1;
    }
    void anEditInsertsOnlyWhatFits()
    {
        QFETCH(QString, before);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, inserted);
        QFETCH(QString, after);
        QFETCH(int, caret);
        Run run;
        TextBox& box = run.box();
        box.setText(before);
        const QString shown = QString(before).replace(selStart, selLength, inserted);
        QVERIFY(run.app.editText(box, shown, selStart + int(inserted.size())));
        QCOMPARE(box.text(), after);
        QCOMPARE(box.selStart(), caret);
        QCOMPARE(box.selLength(), 0);
    }

    // The widget tells the box its selection before a key; Backspace takes exactly the selection, and a
    // typed character replaces it, also in a full box.
    void keysActOnTheSelection_data()
    {
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");
        QTest::newRow("Backspace over the middle") << 2 << 2 << int(kKeyBackspace) << s("ABEF") << 2;
        QTest::newRow("Backspace over the start") << 0 << 1 << int(kKeyBackspace) << s("BCDEF") << 0;
        QTest::newRow("Backspace over the end") << 4 << 2 << int(kKeyBackspace) << s("ABCD") << 4;
        QTest::newRow("Backspace with no selection") << 3 << 0 << int(kKeyBackspace) << s("ABDEF") << 2;
        QTest::newRow("a letter over the middle") << 1 << 3 << int(u'X') << s("AXEF") << 2;
        QTest::newRow("a letter over one of a full box") << 5 << 1 << int(u'X') << s("ABCDEX") << 6;
        QTest::newRow("a letter into a full box: refused") << 2 << 0 << int(u'X') << s("ABCDEF") << 2;
        QTest::newRow("the Delete character types nothing") << 2 << 2 << 0x7F << s("ABCDEF") << 2;
    }
    void keysActOnTheSelection()
    {
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(int, key);
        QFETCH(QString, after);
        QFETCH(int, caret);
        Run run;
        TextBox& box = run.box();
        box.setText(QStringLiteral("ABCDEF"));
        box.setSelection(selStart, selLength);
        QVERIFY(run.app.keyPress(box, std::int16_t(key)));
        QCOMPARE(box.text(), after);
        QCOMPARE(box.selStart(), caret);
    }
};

QTEST_MAIN(tst_text_box_edits)
#include "tst_text_box_edits.moc"
