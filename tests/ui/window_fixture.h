// A shown main window on the offscreen platform, with its controls found by
// name and a count of the plot area's paints.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "numeric_field.h"
#include "plot_area.h"
#include "radio_group.h"
#include "uwavemix.h"

namespace wavemix {

// Compares every setting, each named in its failure message.
void ExpectSameSettings(const PlotSettings& got, const PlotSettings& want);

class WindowTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Finds the control named `name`; fails the test when it is missing.
    template <typename Control>
    Control* Find(const char* name) {
        auto* control = window_->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << "no control " << name;
        return control;
    }

    // Compares the plot area as it is on the screen, word by word, with the
    // scene painter's own picture for `settings`.
    void ExpectPlotShows(const PlotSettings& settings);

    // Paints of the plot area since the last call.
    int TakePaints() { return std::exchange(paints_, 0); }

    std::unique_ptr<Tphyf2> window_;
    NumericField* Rx2 = nullptr;
    NumericField* Rx3 = nullptr;
    NumericField* Rx4 = nullptr;
    QCheckBox* CB1 = nullptr;
    QPushButton* D10 = nullptr;
    RadioGroup* RG2 = nullptr;
    QTimer* Timer1 = nullptr;
    PlotArea* PB3 = nullptr;
    int paints_ = 0;
    PlotSettings lastPainted_;  // the settings as they were at the last paint
};

}  // namespace wavemix
