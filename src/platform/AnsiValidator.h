#pragma once
#include <QValidator>

// For an edit whose text is stored as Windows ANSI: a key or a paste bringing a
// character code page 1252 cannot hold is refused, the way the edit refuses
// any other key it does not take; a control character becomes a blank.
class AnsiValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
