#pragma once

// Reading back what a widget painted: render it offscreen at device pixel
// ratio 1 and compare pixels, with a tolerance where the drawing is smooth.
// And mouse input sent straight to a widget, buttons as given.

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <cstdlib>

inline QImage renderWidget(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline int grey(const QImage &image, int x, int y)
{
    return qGreen(image.pixel(x, y));
}

// Every channel within `tolerance` of the expected colour.
inline bool near(QColor actual, QColor expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

inline QString describe(QColor colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// `button` is the one that changed, `buttons` those held after the event.
inline void sendMouse(QWidget &widget, QEvent::Type type, QPoint point, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent event(type, point, widget.mapToGlobal(point), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}
