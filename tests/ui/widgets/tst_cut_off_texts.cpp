// The check the language runs make of every window: which texts a shown
// window cuts off, on small windows made to fit or not.

#include "cut_off_texts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

// Lets a QVariant hold the function, which a test data column needs. Make, declared below, is
// another name for the same type and is covered too.
Q_DECLARE_METATYPE(std::function<QWidget *(QWidget *)>)

using Make = std::function<QWidget *(QWidget *)>;

class TestCutOffTexts : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
};

// Each row holds a function that makes the widget, not the widget itself, because the parent
// window exists only once texts() runs.
void TestCutOffTexts::texts_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<bool>("cut");
    const QString longText = QStringLiteral("Kalibrierungsinformationen der Anzeige");
    // A fixed width sets minimum and maximum alike, so the layout cannot widen the widget and undo
    // the cut.
    const auto fixedWidth = [](QWidget *widget, int width) {
        widget->setFixedWidth(width);
        return widget;
    };
    // Captured by value here and in the rows below: the functions run after texts_data() has
    // returned, when references to its locals would dangle.
    QTest::newRow("label with room")
        << Make([=](QWidget *p) { return new QLabel(longText, p); }) << false;
    QTest::newRow("label too narrow")
        << Make([=](QWidget *p) { return fixedWidth(new QLabel(longText, p), 60); }) << true;
    QTest::newRow("rich label too narrow") << Make([=](QWidget *p) {
        return fixedWidth(new QLabel(QStringLiteral("<b>") + longText + QStringLiteral("</b>"), p),
                          60);
    }) << true;
    QTest::newRow("wrapped label, high enough") << Make([=](QWidget *p) {
        auto *label = new QLabel(longText, p);
        label->setWordWrap(true);
        return fixedWidth(label, 80);
    }) << false;
    QTest::newRow("wrapped label too low") << Make([=](QWidget *p) {
        auto *label = new QLabel(longText, p);
        label->setWordWrap(true);
        // One line's height for a text that wraps to several lines at 80 pixels, so the cut is in
        // the height and not the width.
        label->setFixedSize(80, label->fontMetrics().height());
        return label;
    }) << true;
    QTest::newRow("button too narrow")
        << Make([=](QWidget *p) { return fixedWidth(new QPushButton(longText, p), 60); }) << true;
    QTest::newRow("button's accelerator is not drawn") << Make([=](QWidget *p) {
        // Two ampersands draw one and the third marks the accelerator, so "&&&Weiter" is drawn as
        // "&Weiter". Measuring the raw text would ask for more room than the button needs. The 12
        // pixels are for what surrounds the text.
        auto *button = new QPushButton(QStringLiteral("&&&Weiter"), p);
        const int need = button->fontMetrics().horizontalAdvance(QStringLiteral("&Weiter"));
        return fixedWidth(button, need + 12);
    }) << false;
    QTest::newRow("check box too narrow")
        << Make([=](QWidget *p) { return fixedWidth(new QCheckBox(longText, p), 80); }) << true;
    QTest::newRow("group box title too wide")
        << Make([=](QWidget *p) { return fixedWidth(new QGroupBox(longText, p), 60); }) << true;
    QTest::newRow("tabs wider than their bar") << Make([=](QWidget *p) {
        auto *tabs = new QTabWidget(p);
        for (int i = 0; i < 4; ++i)
            tabs->addTab(new QWidget, longText);
        return fixedWidth(tabs, 200);
    }) << true;
    QTest::newRow("tabs with room") << Make([=](QWidget *p) {
        auto *tabs = new QTabWidget(p);
        tabs->addTab(new QWidget, QStringLiteral("Gamma"));
        return tabs;
    }) << false;
}

void TestCutOffTexts::texts()
{
    QFETCH(Make, make);
    QFETCH(bool, cut);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(make(&window));
    // The stretch takes the spare height, which would otherwise go to the widget under test.
    layout->addStretch();
    window.show();
    // The layout has given the widget its final size only once the window is shown, so the check
    // waits for that.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList found = cutoff::cutOffTexts(window);
    // Passes when exactly one of "nothing found" and "cut expected" holds. With a cut expected and
    // nothing found, true != true fails; a text found where none is expected fails too and is
    // printed.
    QVERIFY2(found.isEmpty() != cut, qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestCutOffTexts)
#include "tst_cut_off_texts.moc"
