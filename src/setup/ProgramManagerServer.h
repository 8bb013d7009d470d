#pragma once

#include "Dde.h"

#include <QSet>
#include <QStringList>
#include <optional>

namespace plxsetup {

// "Program Manager" on a Linux desktop: answers the installer's conversation
// and turns its group commands into launchers in the user's applications
// folder. With no usable folder it does not answer at all.
class ProgramManagerServer : public DdeWindow {
public:
    struct Command {
        QString name;
        QStringList arguments;
        bool operator==(const Command&) const = default;
    };

    ProgramManagerServer(DdeChannel& channel, const QString& applicationsFolder);
    ~ProgramManagerServer() override;

    // $XDG_DATA_HOME/applications, or ~/.local/share/applications when that
    // is unset or not an absolute path.
    static QString defaultApplicationsFolder();

    // "[Name(arg,arg)][Name(arg)]...": arguments may be double-quoted to hold
    // commas or brackets. Nothing for text that does not follow that form.
    static std::optional<QList<Command>> parseCommands(const QByteArray& text);

    DdeHandle handle() const { return self; }
    bool usable() const;
    // Carries out a whole command text; false when any of it could not be done.
    bool execute(const QByteArray& text);

    void ddeMessage(const DdeMessage& message) override;

private:
    DdeChannel& channel;
    QString applicationsFolder;
    DdeHandle self = 0;
    QSet<DdeHandle> clients;
};

}  // namespace plxsetup
