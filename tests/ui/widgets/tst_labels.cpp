/*
 * Checks two labels that adapt to their text or their size. The multi-line one must fix its own
 * height to its text, growing and shrinking with it, and must ignore mouse selection and typing.
 * The elided one is taken from wide to narrow and back to wide, and must shorten its text and
 * offer the whole of it as a tool tip only while it is cut.
 */
#include "ui/widgets/my_elided_label.h"
#include "ui/widgets/my_multi_line_label.h"

#include <QVBoxLayout>
#include <QtTest>

class TestLabels : public QObject
{
    Q_OBJECT

private slots:
    void multiLineLabelFollowsItsText();
    void multiLineLabelSelectsNothing();
    void elidedLabel_data();
    void elidedLabel();
};

void TestLabels::multiLineLabelFollowsItsText()
{
    // In a layout, as in the dialogs that use it.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // Made without a parent; adding it to the layout below hands it to the window, which deletes
    // it.
    auto *label = new MyMultiLineLabel;
    layout->addWidget(label);
    layout->addStretch();
    window.resize(300, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    label->setHtml(QStringLiteral("one line"));
    // Retried, since the new height may arrive only after events have been processed.
    QTRY_COMPARE(label->height(), label->minimumHeight());
    const int oneLine = label->height();
    QCOMPARE(label->minimumHeight(), label->maximumHeight());

    label->setHtml(QStringLiteral("one line<br>two<br>three"));
    QTRY_VERIFY(label->height() > oneLine);
    const int threeLines = label->height();
    const int lineHeight = label->fontMetrics().lineSpacing();
    // Taking the difference of the two heights cancels margins and frame, leaving the two added
    // lines. With a line of 15 pixels, a growth of 28 to 32 passes.
    QVERIFY2(qAbs(threeLines - oneLine - 2 * lineHeight) <= 2,
             qPrintable(
                 QStringLiteral("%1 -> %2, line %3").arg(oneLine).arg(threeLines).arg(lineHeight)));
    // The layout can neither stretch nor squeeze it.
    QCOMPARE(label->minimumHeight(), threeLines);
    QCOMPARE(label->maximumHeight(), threeLines);

    // The height must come down again as well, not just keep the largest value reached.
    label->setHtml(QStringLiteral("short"));
    QTRY_COMPARE(label->height(), oneLine);
}

void TestLabels::multiLineLabelSelectsNothing()
{
    MyMultiLineLabel label;
    label.resize(300, 100);
    label.setPlainText(QStringLiteral("A text nobody can select or edit"));
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    // A double click would select a word, and the drag after it a stretch of text. Both go to the
    // viewport, which receives the mouse events of a scrolling text widget.
    QTest::mouseDClick(label.viewport(), Qt::LeftButton, {}, QPoint(20, 8));
    QTest::mousePress(label.viewport(), Qt::LeftButton, {}, QPoint(5, 8));
    QTest::mouseMove(label.viewport(), QPoint(200, 8));
    QTest::mouseRelease(label.viewport(), Qt::LeftButton, {}, QPoint(200, 8));
    QVERIFY(!label.textCursor().hasSelection());
    QTest::keyClicks(&label, QStringLiteral("typed"));
    QCOMPARE(label.toPlainText(), QStringLiteral("A text nobody can select or edit"));
    QCOMPARE(label.viewport()->cursor().shape(), Qt::ArrowCursor);
    // A fully transparent base lets the background behind the label show through.
    QCOMPARE(label.palette().color(QPalette::Base).alpha(), 0);
}

void TestLabels::elidedLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("profile description") << "Lumenvale II CG279X 2024-01-02 D65 Gamma 2.2 long";
    // Here the measured width is 0, so the label goes from 40 pixels to 0 and back.
    QTest::newRow("empty") << "";
}

void TestLabels::elidedLabel()
{
    QFETCH(QString, text);
    MyElidedQLabel label;
    // With this policy a layout disregards the label's size hint, so a long text cannot force the
    // window wider.
    QCOMPARE(label.sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    const int full = label.fontMetrics().horizontalAdvance(text);
    label.resize(full + 40, 20);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    label.setText(text);
    QCOMPARE(label.text(), text);
    QCOMPARE(label.toolTip(), QString());
    QCOMPARE(label.fullText(), text);

    // Half the measured width cannot hold a text that isn't empty, so it must be cut. An empty one
    // must not turn into a lone ellipsis.
    label.resize(full / 2, 20);
    if (text.isEmpty()) {
        QCOMPARE(label.text(), QString());
        QCOMPARE(label.toolTip(), QString());
    } else {
        QVERIFY2(label.text().endsWith(QChar(0x2026)), qPrintable(label.text()));
        QVERIFY(label.text().size() < text.size());
        QCOMPARE(label.toolTip(), text);
    }

    // Getting the whole text back shows that the cut is made from the kept full text, not from
    // what was last displayed.
    label.resize(full + 40, 20);
    QCOMPARE(label.text(), text);
    QCOMPARE(label.toolTip(), QString());
}

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
