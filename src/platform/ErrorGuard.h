#pragma once
#include <QApplication>
#include <functional>

// Every event handler runs through guardEvent: an error that escapes it is
// shown in the application's standard error box and goes no further.
void guardEvent(const std::function<void()>& handler);

// The standard error box: the error's text, captioned with the application title.
void showErrorBox(const QString& text);

inline const QString kApplicationTitle = QStringLiteral("Plxwdemo");

// The application object: its notify() enters every event through guardEvent,
// so no exception crosses the event loop.
class PlxApplication : public QApplication {
public:
    PlxApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
