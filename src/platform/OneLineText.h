#pragma once
// Platform-internal: what a one-line text field or list cell editor lets into its text.
#include <QValidator>

// The game's files separate columns by TAB and lines by line ends, so a name pasted with one of
// them would split across columns or lines of the saved file: every control character typed or
// pasted into a one-line field becomes a blank. The files hold one byte per character, so a
// character beyond that range (a euro sign, a Polish letter) is not taken at all: what a field
// shows is what gets saved.
class OneLineText : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};
