#pragma once

// The start-up splash screen: a message of rich text, centred in black, that
// shows pictures (the program's drawing, a warning icon). Each picture is
// decoded once for the life of the screen, not again at every message.

#include <QSplashScreen>

#include <memory>

class SplashScreen : public QSplashScreen
{
public:
    explicit SplashScreen(const QPixmap &pixmap);
    ~SplashScreen() override;

    // Shows the message (rich text) centred in black, at once.
    void showCentredMessage(const QString &message);

protected:
    void drawContents(QPainter *painter) override;

private:
    class Document;
    std::unique_ptr<Document> m_document;
};
