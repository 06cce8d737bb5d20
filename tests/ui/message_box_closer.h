// Records and closes every message box that opens while it exists, so that
// tests of error reports do not wait for a user.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

namespace wavemix {

class MessageBoxCloser {
  public:
    MessageBoxCloser() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            texts_.push_back(box->text().toStdString());
            icons_.push_back(box->icon());
            box->done(QMessageBox::Ok);
        });
        timer_.start();
    }
    const std::vector<std::string>& Texts() const { return texts_; }
    const std::vector<QMessageBox::Icon>& Icons() const { return icons_; }

  private:
    QTimer timer_;
    std::vector<std::string> texts_;
    std::vector<QMessageBox::Icon> icons_;
};

}  // namespace wavemix
