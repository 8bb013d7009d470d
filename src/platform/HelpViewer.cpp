/*
 * Keeps one current viewer, made on first use unless one was installed before.
 */
#include "HelpViewer.h"
#include "HelpWindow.h"

namespace {

std::unique_ptr<HelpViewer>& current()
{
    static std::unique_ptr<HelpViewer> v;
    return v;
}

} // namespace

HelpViewer& helpViewer()
{
    if (!current())
        current() = makeHelpWindowViewer();
    return *current();
}

std::unique_ptr<HelpViewer> installHelpViewer(std::unique_ptr<HelpViewer> v)
{
    // Hands back the former viewer, null if none existed.
    std::swap(current(), v);
    return v;
}
