#pragma once
#include <QString>
#include <memory>

// The help viewer: opens the program's help file at a context, and is told
// when the program no longer needs it.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void open(const QString& helpFile, int context) = 0;
    virtual void quit(const QString& helpFile) = 0;
};

HelpViewer& helpViewer();
std::unique_ptr<HelpViewer> installHelpViewer(std::unique_ptr<HelpViewer> v);
