#include "AnsiValidator.h"
#include "AnsiText.h"

QValidator::State AnsiValidator::validate(QString& input, int&) const
{
    for (QChar c : input)
        if (!ansiCanHold(c) || withoutControls(QString(c)) != QString(c))
            return Invalid;
    return Acceptable;
}
