#include "platform/dialogs/dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/app/icons.h"
#include "platform/paint/text_qt.h"

namespace platform {
namespace {

// Dialog units of the dialog's font: a quarter of the average character
// width across, an eighth of the character height down.
struct DialogUnits {
  double x;
  double y;
  QRect rect(int left, int top, int width, int height) const {
    return QRect(qRound(left * x), qRound(top * y), qRound(width * x), qRound(height * y));
  }
};

QWidget* createControl(const DialogControl& control, QDialog& dialog) {
  switch (control.kind) {
    case ControlKind::Static: {
      auto* label = new QLabel(latin1ToQString(control.text), &dialog);
      label->setWordWrap(false);
      return label;
    }
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(&dialog);
      edit->setMaxLength(kEditTextLimit);
      return edit;
    }
    case ControlKind::RadioButton: return new QRadioButton(latin1ToQString(control.text), &dialog);
    case ControlKind::CheckBox: return new QCheckBox(latin1ToQString(control.text), &dialog);
    case ControlKind::OkButton: {
      auto* button = new QPushButton(latin1ToQString(control.text), &dialog);
      button->setDefault(true);
      return button;
    }
    case ControlKind::CancelButton: return new QPushButton(latin1ToQString(control.text), &dialog);
    case ControlKind::Icon: {
      auto* picture = new QLabel(&dialog);
      const int side = dialog.fontMetrics().height() * 2;
      picture->setPixmap(ProgramIcon(control.text).pixmap(side, side));
      return picture;
    }
  }
  return nullptr;
}

// Whether the control shows a text of its own that must not be cut.
bool showsText(const DialogControl& control) {
  return !control.hidden && (control.kind == ControlKind::Static || control.kind == ControlKind::RadioButton ||
                             control.kind == ControlKind::CheckBox);
}

// Widens every control whose text does not fit the template's width in the dialog's font, and moves what
// lies right of it along by as much (the controls of its row and the buttons alike); returns the dialog's
// new width. A control that spans such an edge grows with it.
int fitTexts(const std::vector<std::pair<const DialogControl*, QWidget*>>& controls, int dialogWidth) {
  // Per right edge of a control that needs more room, the most room one of them needs.
  std::map<int, int> growthAt;
  for (const auto& [control, widget] : controls) {
    if (!showsText(*control)) continue;
    const int missing = widget->sizeHint().width() - widget->width();
    if (missing <= 0) continue;
    int& growth = growthAt[widget->geometry().left() + widget->width()];
    growth = std::max(growth, missing);
  }
  // Where a position lands once every edge at or before it has grown.
  const auto moved = [&growthAt](int x) {
    int shift = 0;
    for (auto edge = growthAt.begin(); edge != growthAt.end() && edge->first <= x; ++edge) shift += edge->second;
    return x + shift;
  };
  for (const auto& [control, widget] : controls) {
    const QRect place = widget->geometry();
    const int left = moved(place.left());
    widget->setGeometry(left, place.top(), moved(place.left() + place.width()) - left, place.height());
  }
  return moved(dialogWidth);
}

}  // namespace

bool runModalDialog(const DialogTemplate& dialogTemplate, const DialogTransfer& transfer) {
  QDialog dialog;
  dialog.setWindowTitle(latin1ToQString(dialogTemplate.caption));
  dialog.setWindowModality(Qt::ApplicationModal);
  const QFontMetrics metrics(dialog.font());
  const DialogUnits units{metrics.averageCharWidth() / 4.0, metrics.height() / 8.0};
  const QSize size = units.rect(0, 0, dialogTemplate.width, dialogTemplate.height).size();

  std::vector<std::pair<const DialogControl*, QWidget*>> placed;
  std::vector<QLineEdit*> edits;
  std::vector<QAbstractButton*> choices;
  for (const DialogControl& control : dialogTemplate.controls) {
    QWidget* widget = createControl(control, dialog);
    placed.emplace_back(&control, widget);
    widget->setObjectName(QStringLiteral("control-%1").arg(control.id));
    widget->setGeometry(units.rect(control.x, control.y, control.width, control.height));
    widget->setEnabled(!control.disabled);
    widget->setVisible(!control.hidden);
    if (control.kind == ControlKind::OkButton) {
      QObject::connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, &dialog, &QDialog::accept);
    } else if (control.kind == ControlKind::CancelButton) {
      QObject::connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, &dialog, &QDialog::reject);
    }
    if (!control.transferred) continue;
    if (control.kind == ControlKind::Edit) edits.push_back(static_cast<QLineEdit*>(widget));
    if (control.kind == ControlKind::RadioButton || control.kind == ControlKind::CheckBox) {
      choices.push_back(static_cast<QAbstractButton*>(widget));
    }
  }
  dialog.setFixedSize(fitTexts(placed, size.width()), size.height());

  for (std::size_t i = 0; i < edits.size() && i < transfer.texts.size(); ++i) {
    edits[i]->setText(latin1ToQString(transfer.texts[i]->substr(0, kEditTextLimit)));
  }
  for (std::size_t i = 0; i < choices.size() && i < transfer.states.size(); ++i) {
    if (*transfer.states[i] == 1) choices[i]->setChecked(true);
  }
  if (!edits.empty()) edits.front()->setFocus();

  if (dialog.exec() != QDialog::Accepted) return false;
  for (std::size_t i = 0; i < edits.size() && i < transfer.texts.size(); ++i) {
    *transfer.texts[i] = qStringToLatin1(edits[i]->text());
  }
  for (std::size_t i = 0; i < choices.size() && i < transfer.states.size(); ++i) {
    *transfer.states[i] = choices[i]->isChecked() ? 1 : 0;
  }
  return true;
}

}  // namespace platform
