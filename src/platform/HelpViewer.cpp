#include "HelpViewer.h"

namespace {

// Until the help window exists, opening help does nothing and quitting has
// nothing to close.
class NoHelpViewer : public HelpViewer {
public:
    void open(const QString&, int) override {}
    void quit(const QString&) override {}
};

std::unique_ptr<HelpViewer>& current()
{
    static std::unique_ptr<HelpViewer> v;
    return v;
}

} // namespace

HelpViewer& helpViewer()
{
    if (!current())
        current() = std::make_unique<NoHelpViewer>();
    return *current();
}

std::unique_ptr<HelpViewer> installHelpViewer(std::unique_ptr<HelpViewer> v)
{
    std::swap(current(), v);
    return v;
}
