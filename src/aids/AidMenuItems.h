#pragma once
#include "puzzle/AidSwitches.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

class QAction;
class QMenu;
class QObject;
class QWidget;

// A menu item of an aid, kept by the window: named, with its hint for the
// status panel and its key (answered wherever the program's windows are), its
// handler entered through the event guard for as long as the owner lives.
QAction* makeAidItem(QWidget* window, QObject* owner, const QString& name, const QString& caption, const QString& hint,
                     const QKeySequence& shortcut, std::function<void()> handler);

// The items of the aids that stand in a menu: only those of the aids that are
// on, a group an aid, each group followed by a separator, above `before`.
class AidMenuItems {
public:
    using Group = std::pair<Aid, std::initializer_list<QAction*>>;
    // Takes the items placed last out of the menu and places them anew.
    void place(QMenu* menu, QAction* before, std::initializer_list<Group> groups);

private:
    QList<QAction*> placed_;
};
