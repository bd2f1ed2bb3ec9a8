// The list box that cuts its texts to its place: its size never follows its
// items, the chosen text is cut to the box (and whole again when the box
// grows), a cut text is whole in the tool tip, and so are the rows of the
// open list that the list cuts.

#include "ui/widgets/my_elided_combo_box.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

namespace {

const QString kShort = QStringLiteral("Photo Editing");
const QChar kEllipsis(0x2026);

// 200 000 characters, told apart at both ends.
QString veryLongName()
{
    return QStringLiteral("Long ") + QString(200000 - 9, QLatin1Char('m')) + QStringLiteral(" end");
}

// The faces of two boxes are shaded a few levels apart; a text drawn
// differently stands out far more.
constexpr int kShading = 24;

// The largest difference of one colour channel between two pictures of one
// size.
int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 255;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

QIcon statusIcon()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::darkGreen);
    return QIcon(picture);
}

// The text of the tool tip a pointer resting at `pos` brings up; empty when
// none shows.
QString toolTipAt(QWidget *widget, QPoint pos)
{
    QHelpEvent event(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class TestElidedComboBox : public QObject
{
    Q_OBJECT

private slots:
    void sizeFollowsNoItem();
    void chosenTextCutToTheBox_data();
    void chosenTextCutToTheBox();
    void cutRowsWholeInTheirToolTip();
};

void TestElidedComboBox::sizeFollowsNoItem()
{
    MyElidedComboBox box;
    box.setMinimumContentsLength(13);
    box.addItem(statusIcon(), kShort);
    const QSize hint = box.sizeHint();
    const QSize minimum = box.minimumSizeHint();
    box.addItem(statusIcon(), veryLongName());
    box.setCurrentIndex(1);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.sizeHint(), hint);
    QCOMPARE(box.minimumSizeHint(), minimum);
    QVERIFY2(hint.width() < 400, qPrintable(QString::number(hint.width())));
}

void TestElidedComboBox::chosenTextCutToTheBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("icon");
    QTest::newRow("very long, with a status picture") << veryLongName() << true;
    QTest::newRow("very long") << veryLongName() << false;
    QTest::newRow("a sentence") << QStringLiteral("A target for the proofing room, 120 cd/m2")
                                << true;
}

void TestElidedComboBox::chosenTextCutToTheBox()
{
    QFETCH(QString, text);
    QFETCH(bool, icon);
    QWidget window;
    window.resize(600, 100);
    MyElidedComboBox box(&window);
    box.setFocusPolicy(Qt::NoFocus);
    box.setToolTip(QStringLiteral("Targets"));
    box.addItem(icon ? statusIcon() : QIcon(), kShort);
    box.addItem(icon ? statusIcon() : QIcon(), text);
    box.resize(160, box.sizeHint().height());
    QComboBox plain(&window);
    plain.setFocusPolicy(Qt::NoFocus);
    plain.setGeometry(box.geometry().translated(0, box.height() + 10));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint centre = box.rect().center();

    box.setCurrentIndex(1);
    const QString shown = box.shownText();
    // What the box draws is the cut text: a plain box beside it, holding
    // that text, looks the same.
    plain.addItem(icon ? statusIcon() : QIcon(), shown);
    const int apart = largestDifference(box.grab().toImage(), plain.grab().toImage());
    QVERIFY2(apart <= kShading, qPrintable(QString::number(apart)));
    QVERIFY2(shown.contains(kEllipsis), qPrintable(shown.left(80)));
    QVERIFY(shown.startsWith(text.left(3)));
    QVERIFY(box.fontMetrics().horizontalAdvance(shown) < box.width());
    QCOMPARE(toolTipAt(&box, centre), text);

    // Whole where it fits, with the box's own tool tip.
    box.setCurrentIndex(0);
    QCOMPARE(box.shownText(), kShort);
    QCOMPARE(toolTipAt(&box, centre), QStringLiteral("Targets"));
    box.setCurrentIndex(1);

    // Cut again as the box is resized: whole in a box wide enough, which
    // no box is for 200 000 characters.
    const int whole = box.fontMetrics().horizontalAdvance(text);
    if (whole < window.width()) {
        box.resize(whole + 100, box.height());
        QCOMPARE(box.shownText(), text);
        QCOMPARE(toolTipAt(&box, centre), QStringLiteral("Targets"));
    }
    box.resize(80, box.height());
    QVERIFY(box.fontMetrics().horizontalAdvance(box.shownText()) < 80);
}

void TestElidedComboBox::cutRowsWholeInTheirToolTip()
{
    QWidget window;
    auto *box = new MyElidedComboBox(&window);
    box->addItem(statusIcon(), kShort);
    box->addItem(statusIcon(), veryLongName());
    box->resize(160, box->sizeHint().height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->showPopup();
    QAbstractItemView *rows = box->view();
    QVERIFY(QTest::qWaitForWindowExposed(rows->window()));
    const QRect shortRow = rows->visualRect(rows->model()->index(0, 0));
    const QRect longRow = rows->visualRect(rows->model()->index(1, 0));
    // The open list is no wider than the screen, its rows cut to it.
    QVERIFY(rows->window()->width() <= rows->screen()->geometry().width());

    // A row shown whole brings up no tool tip of its own.
    QVERIFY(toolTipAt(rows->viewport(), shortRow.center()) != kShort);
    QCOMPARE(toolTipAt(rows->viewport(), longRow.center()), veryLongName());
    box->hidePopup();
}

QTEST_MAIN(TestElidedComboBox)
#include "tst_elided_combo_box.moc"
