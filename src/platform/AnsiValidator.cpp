#include "AnsiValidator.h"
#include "AnsiText.h"

QValidator::State AnsiValidator::validate(QString& input, int&) const
{
    for (QChar c : input)
        if (!ansiCanHold(c))
            return Invalid;
    // A pasted line break or tab is a blank, as it would be drawn.
    input = withoutControls(input);
    return Acceptable;
}
