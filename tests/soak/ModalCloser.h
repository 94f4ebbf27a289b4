#pragma once
// Answers modal boxes at once: before an action that may open one, Arm() posts
// a call that the box's own event loop runs as soon as it starts; it records
// the box and closes it (a message box with its "OK" button, any other dialog
// with accept()). When no box opens, the call finds none and does nothing.
#include <QString>
#include <cstdint>

struct SeenModal {
    QString className;
    QString title;
    QString text;  // message boxes only
};

class ModalCloser {
  public:
    void Arm();
    // How many boxes were answered since the last call; resets the count.
    std::uint32_t TakeCount();
    // The box answered last.
    const SeenModal& Last() const { return last_; }
    std::uint64_t Total() const { return total_; }

  private:
    void AnswerActive();

    SeenModal last_;
    std::uint32_t sinceTake_ = 0;
    std::uint64_t total_ = 0;
};
