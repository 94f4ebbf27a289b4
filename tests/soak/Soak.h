#pragma once
// A soak run: a long stream of random user events sent to the real main window
// (offscreen), with the window's rules checked after every event and the
// process's peak memory compared between the early run and the end.
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/soak/ModalCloser.h"

class TForm1;
class TInfoBox;
class TSingEdit;
class QScrollBar;
class QAbstractButton;

struct SoakOptions {
    bool horizontal = false;
    std::uint64_t events = 1000000;
    std::uint64_t warmup = 10000;  // peak memory is compared with the value here
    std::uint32_t seed = 20240611;
    std::int64_t allowedGrowthKiB = 2048;
};

class Soak {
  public:
    explicit Soak(const SoakOptions& options);
    ~Soak();
    // Runs every event; returns the number of faults found.
    std::uint64_t Run();

  private:
    struct Field {
        TSingEdit* edit;
        QString start;
        bool written = false;
    };
    struct Bar {
        QScrollBar* bar;
        std::vector<int> fields;  // indices into fields_ that it writes
    };

    void PointerOverDiagram();
    void PointerOffDiagram();
    void MoveBar();
    void PressButton();
    void OpenAbout();
    void OpenHelp();
    void Resize();

    void CheckAll();
    void CheckNumberFields();
    void CheckReadouts();
    std::vector<QString> FieldTexts() const;
    void Fault(const std::string& what);
    int Pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }

    SoakOptions options_;
    std::mt19937 rng_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TInfoBox> infoBox_;
    ModalCloser closer_;
    std::vector<Field> fields_;
    std::vector<Bar> bars_;
    std::vector<QAbstractButton*> buttons_;
    QString separator_;
    QSize fullSize_;
    bool small_ = false;
    bool moved_ = false;  // a pointer movement over the diagram has happened

    std::uint64_t event_ = 0;
    std::uint64_t faults_ = 0;
    std::uint64_t counts_[7] = {};
    std::uint64_t warnings_[2] = {};
};
