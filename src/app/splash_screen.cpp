/*
 * Draws the start-up message over the splash picture, laying out rich text here and leaving plain
 * text to Qt. showCentredMessage hands the text to QSplashScreen, and drawContents fetches it back
 * with message() at each paint. One Document serves the screen for its whole life, so layout and
 * decoded pictures carry over from paint to paint.
 */
#include "app/splash_screen.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace {

constexpr Qt::Alignment kAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
// The message keeps this distance from the edges.
constexpr int kInset = 5;

} // namespace

// One document for every message: the pictures it names stay decoded
// between messages (a new document would decode them again at each paint).
class SplashScreen::Document : public QTextDocument
{
public:
    QString html;
    int width = -1;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type != QTextDocument::ImageResource)
            return QTextDocument::loadResource(type, name);
        const auto kept = m_pictures.constFind(name);
        if (kept != m_pictures.cend())
            return *kept;
        QVariant picture = QTextDocument::loadResource(type, name);
        if (picture.userType() == QMetaType::QByteArray) {
            QPixmap decoded;
            if (decoded.loadFromData(picture.toByteArray()))
                picture = decoded;
        }
        // The result is kept even when loading or decoding failed, so a missing picture is looked
        // for only once.
        m_pictures.insert(name, picture);
        return picture;
    }

private:
    QHash<QUrl, QVariant> m_pictures;
};

SplashScreen::SplashScreen(const QPixmap &pixmap)
    : QSplashScreen(pixmap)
    , m_document(std::make_unique<Document>())
{ }

// Defined here because unique_ptr needs the complete Document to delete it, and the header only
// declares that class.
SplashScreen::~SplashScreen() = default;

void SplashScreen::showCentredMessage(const QString &message)
{
    showMessage(message, int(kAlignment), Qt::black);
}

void SplashScreen::drawContents(QPainter *painter)
{
    const QString text = message();
    if (!Qt::mightBeRichText(text)) {
        QSplashScreen::drawContents(painter);
        return;
    }
    // Laid out as QSplashScreen lays out rich text: the inset width, centred.
    painter->setPen(Qt::black);
    QRect area = rect().adjusted(kInset, kInset, -kInset, -kInset);
    Document &document = *m_document;
    // Only a new text or width needs a fresh layout; the initial width of -1 makes the first paint
    // do it.
    if (document.html != text || document.width != area.width()) {
        document.html = text;
        document.width = area.width();
        document.setHtml(text);
        document.setTextWidth(area.width());
        // setHtml replaces the blocks and their formats, so the alignment must be merged in after
        // it each time.
        QTextCursor cursor(&document);
        cursor.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setAlignment(kAlignment);
        format.setLayoutDirection(layoutDirection());
        cursor.mergeBlockFormat(format);
    }
    // An area 290 high and a document 40 high give a top of 145 - 20 = 125.
    area.setTop(int(area.height() / 2 - document.size().height() / 2));
    painter->save();
    painter->translate(area.topLeft());
    document.drawContents(painter);
    painter->restore();
}
