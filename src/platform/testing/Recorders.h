#pragma once
#include "platform/HelpViewer.h"
#include "platform/Sound.h"

#include <QStringList>

// Records every sound call as "sync NAME", "async NAME", "loop NAME", "stop", "beep".
class RecordingSound : public Sound {
public:
    QStringList calls;
    void playSync(const QString& name) override { calls << "sync " + name; }
    void playAsync(const QString& name) override { calls << "async " + name; }
    void playLoop(const QString& name) override { calls << "loop " + name; }
    void stop() override { calls << "stop"; }
    void beep() override { calls << "beep"; }
};

// Records "open FILE CONTEXT" and "quit FILE".
class RecordingHelpViewer : public HelpViewer {
public:
    QStringList calls;
    void open(const QString& file, int context) override { calls << QString("open %1 %2").arg(file).arg(context); }
    void quit(const QString& file) override { calls << "quit " + file; }
};
