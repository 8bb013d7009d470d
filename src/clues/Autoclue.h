#pragma once
#include "platform/ModalSeam.h"

#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class Panel;
class Timer;

// The clue definition writer: one clue at a time, its answer letters, its
// label and an edit for its definition, written straight into the record.
class TAutoclue : public Form {
    Q_OBJECT
public:
    explicit TAutoclue(QWidget* parent = nullptr);

    // The controls are made when the writer is first shown (or asked for
    // them): start-up does not pay for them.
    void createControls();
    QLabel* AcrosticWord = nullptr;
    QLabel* AcrosticPos = nullptr;
    QLineEdit* EditDef = nullptr;
    QPushButton* BackDef = nullptr;
    QPushButton* NextDef = nullptr;
    QPushButton* NextBlank = nullptr;
    QPushButton* CopyDef = nullptr;
    QPushButton* DoneBtn = nullptr;
    Panel* InfoBox = nullptr;
    Timer* Timer1 = nullptr;

    std::int16_t currentClue = 0;  // set by the caller before each opening
    QString answerLetters;
    // Told the clue each time one is shown (the assistant's definition ideas follow it).
    std::function<void(int clue)> onClueShown;

    void FormShow() override;
    void NextDefClick();
    void BackDefClick();
    void NextBlankClick();
    void CopyDefClick();
    // True when the key was Enter, which it swallows.
    bool EditDefKeyPress(QChar key);
    void FormClose();
    void Timer1Timer();

    void BuildAnswer();
    void ShowClue();
    void StoreDefinition();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void pause(int ms);
    void setLabel(QLabel* label, const QString& text);
};
