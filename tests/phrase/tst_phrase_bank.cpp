// The built-in phrase bank: what the rest of the game relies on for every one of its phrases.
#include "phrase/phrase_bank.h"

#include <QSet>
#include <QTest>

#include <functional>

using namespace phrase_bank;

namespace {

// U+00D1 is the single precomposed character. An N followed by a combining tilde would be two
// units, neither equal to this one, and the combining mark would fail the alphabet test below.
const QChar kEnye(0x00D1);

// Runs check on every phrase of the bank, with a label that names it in a failure; stops at the first failure.
void forEachPhrase(const std::function<void(const QString& text, const QByteArray& where)>& check)
{
    // Themes count from 1 but phrases from 0. The walk goes theme by theme, which fixes the order
    // of the lists that the doubled-space and "Ñ" tests compare.
    for (int tema = 1; tema <= kThemeCount; ++tema)
        for (int azar = 0; azar < kPhrasesPerTheme; ++azar) {
            const QString text = phrase(tema, azar);
            check(text, QStringLiteral("theme %1 phrase %2 \"%3\"").arg(tema).arg(azar).arg(text).toUtf8());
            // A failed QVERIFY2 inside check returns only from that lambda, so the loop has to ask
            // whether the test has failed. Without this, one bad phrase would be followed by
            // checks on all the rest.
            if (QTest::currentTestFailed())
                return;
        }
}

}  // namespace

class TestPhraseBank : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void allDifferent()
    {
        // One set serves the whole walk, so a phrase repeated in another theme fails too. The
        // label in the failure names the second occurrence.
        QSet<QString> seen;
        forEachPhrase([&](const QString& text, const QByteArray& where) {
            QVERIFY2(!seen.contains(text), where.constData());
            seen.insert(text);
        });
    }

    void lengthThreeToThirty()
    {
        forEachPhrase([](const QString& text, const QByteArray& where) {
            // The lower bound also rejects an empty string, so a gap inside the table fails here,
            // while the character and edge tests would let it pass.
            QVERIFY2(text.size() >= 3 && text.size() <= 30, where.constData());
        });
    }

    void onlyCapitalsEnyeAndSpace()
    {
        forEachPhrase([](const QString& text, const QByteArray& where) {
            for (QChar ch : text)
                QVERIFY2((ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) || ch == kEnye || ch == QLatin1Char(' '),
                         where.constData());
        });
    }

    void noSpaceAtEitherEnd()
    {
        forEachPhrase([](const QString& text, const QByteArray& where) {
            QVERIFY2(!text.startsWith(QLatin1Char(' ')) && !text.endsWith(QLatin1Char(' ')), where.constData());
        });
    }

    // The board gives each space a cell, so a doubled space elsewhere would change a layout.
    void onlyThePhotographyPhraseHasDoubledSpaces()
    {
        QStringList doubled;
        forEachPhrase([&](const QString& text, const QByteArray&) {
            // A phrase is added once however many doubled spaces it has: the photography phrase
            // has two and appears once.
            if (text.contains(QStringLiteral("  ")))
                doubled << text;
        });
        QCOMPARE(doubled, QStringList{QStringLiteral("LA FOTOGRAFIA  Y  EL CINE")});
    }

    void enyeInExactlyFourPhrases()
    {
        QStringList withEnye;
        forEachPhrase([&](const QString& text, const QByteArray&) {
            if (text.contains(kEnye))
                withEnye << text;
        });
        // The whole list is compared, so a missing, extra or reordered phrase fails. The outer
        // parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE(withEnye, (QStringList{QStringLiteral("HUEVOS MOTULEÑOS"), QStringLiteral("CALDO TLALPEÑO"),
                                        QStringLiteral("BAÑO"), QStringLiteral("ARAÑA")}));
    }

    // The corners of the table, the phrase with doubled spaces, and "Ñ" counted as one character.
    void knownPhrases_data()
    {
        QTest::addColumn<int>("tema");
        QTest::addColumn<int>("azar");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("spaces");
        QTest::newRow("first of all") << 1 << 0 << QStringLiteral("CHALUPAS") << 8 << 0;
        QTest::newRow("last of theme 1") << 1 << 19 << QStringLiteral("QUESADILLAS") << 11 << 0;
        QTest::newRow("first of theme 10") << 10 << 0 << QStringLiteral("ALAMO") << 5 << 0;
        QTest::newRow("last of all") << 10 << 19 << QStringLiteral("SAUCE") << 5 << 0;
        // Words of 2, 10, 1, 2 and 4 letters make 19; gaps of 1, 2, 2 and 1 add 6 spaces, giving
        // 25.
        QTest::newRow("doubled spaces") << 5 << 11 << QStringLiteral("LA FOTOGRAFIA  Y  EL CINE") << 25 << 6;
        QTest::newRow("longest") << 5 << 15 << QStringLiteral("EL MOTOR DE COMBUSTION INTERNA") << 30 << 4;
        QTest::newRow("enye") << 3 << 16 << QStringLiteral("BAÑO") << 4 << 0;
        QTest::newRow("no accent mark") << 8 << 1 << QStringLiteral("MEXICO") << 6 << 0;
    }
    void knownPhrases()
    {
        QFETCH(int, tema);
        QFETCH(int, azar);
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(int, spaces);
        const QString got = phrase(tema, azar);
        QCOMPARE(got, text);
        QCOMPARE(got.size(), length);
        QCOMPARE(got.count(QLatin1Char(' ')), spaces);
    }

    void outsideTheTableIsEmpty_data()
    {
        QTest::addColumn<int>("tema");
        QTest::addColumn<int>("azar");
        QTest::newRow("theme 0") << 0 << 0;
        QTest::newRow("theme 11") << 11 << 0;
        QTest::newRow("theme -1") << -1 << 5;
        QTest::newRow("index -1") << 1 << -1;
        // Numbered straight through, index 20 of theme 1 would be the same slot as index 0 of
        // theme 2, so the index needs its own bound besides that of the table.
        QTest::newRow("index 20") << 1 << 20;
        QTest::newRow("index 20 of the last theme") << 10 << 20;
        QTest::newRow("both far out") << 1000 << -1000;
    }
    void outsideTheTableIsEmpty()
    {
        QFETCH(int, tema);
        QFETCH(int, azar);
        QVERIFY(phrase(tema, azar).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestPhraseBank)
#include "tst_phrase_bank.moc"
