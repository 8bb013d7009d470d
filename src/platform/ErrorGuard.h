#pragma once
#include <QApplication>
#include <functional>

// Every event handler runs through guardEvent: an error that escapes it is
// shown in the application's standard error box and goes no further.
void guardEvent(const std::function<void()>& handler);

// The standard error box: the error's text, captioned with the application title.
void showErrorBox(const QString& text);

// For paint and show handlers: a modal box must not run its own event loop
// inside them, so an error is shown once the event is over.
void guardPaintEvent(const std::function<void()>& handler);
// Shows the standard error box from the event loop, after the current event.
void showErrorBoxLater(const QString& text);

inline const QString kApplicationTitle = QStringLiteral("Plxwdemo");

// The application object: its notify() enters every event through guardEvent,
// so no exception crosses the event loop, and drops a paste of nothing into an
// edit (PasteGuard.h).
class PlxApplication : public QApplication {
public:
    PlxApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
