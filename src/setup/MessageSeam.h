#pragma once

#include <QString>

class QWidget;

namespace plxsetup {

// Every wait for a person goes through here, so tests can answer instead.
// The installer's boxes all have one OK button.
class MessageSeam {
public:
    enum class Icon { None, Exclamation, Stop };
    virtual ~MessageSeam() = default;
    virtual void messageBox(const QString& text, const QString& caption, Icon icon) = 0;
};

class QtMessageSeam : public MessageSeam {
public:
    explicit QtMessageSeam(QWidget* parent = nullptr) : parent(parent) { }
    void setParent(QWidget* widget) { parent = widget; }
    void messageBox(const QString& text, const QString& caption, Icon icon) override;

private:
    QWidget* parent;
};

}  // namespace plxsetup
