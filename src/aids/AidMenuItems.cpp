/*
 * Makes the aids' menu actions and moves them in and out of a menu as the aids are switched. An
 * action that is out of the menu still lives with its window, ready for the next placing.
 */
#include "AidMenuItems.h"
#include "platform/ErrorGuard.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

QAction* makeAidItem(QWidget* window, QObject* owner, const QString& name, const QString& caption, const QString& hint,
                     const QKeySequence& shortcut, std::function<void()> handler)
{
    auto* a = new QAction(caption, window);
    a->setObjectName(name);
    a->setStatusTip(hint);
    a->setShortcut(shortcut);
    a->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(a, &QAction::triggered, owner, [handler = std::move(handler)] { guardEvent(handler); });
    return a;
}

void AidMenuItems::place(QMenu* menu, QAction* before, std::initializer_list<Group> groups)
{
    // An aid that is off has no item there at all, so that its keys do nothing.
    for (QAction* a : placed_) {
        // Taking an action out of the menu does not delete it, so the aids' items can be inserted
        // again below. The separators were made by the last placing, so they are deleted or they
        // would pile up.
        menu->removeAction(a);
        if (a->isSeparator())
            a->deleteLater();
    }
    placed_.clear();
    for (const auto& [aid, items] : groups) {
        if (!aidOn(aid))
            continue;
        for (QAction* a : items) {
            menu->insertAction(before, a);
            placed_ << a;
        }
        placed_ << menu->insertSeparator(before);
    }
}
