/*
 * Builds a modeless Find or Replace dialog over the owner window, starting from the texts and
 * options in the shared FindReplaceData record. Every search button, and the dialog finishing,
 * goes through Impl::report. report writes the edit texts and the checked options back into the
 * record and calls the owner's Notify with those flags plus one action bit. The button lambdas
 * capture a raw Impl pointer, so the destructor disconnects all of the dialog's signals before the
 * Impl goes away. close goes through reject, so the owner still hears DialogTerm.
 */
#include "platform/dialogs/find_replace_dialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

#include "platform/paint/text_qt.h"
#include "platform/windows/window.h"
#include "platform/windows/window_widget.h"

namespace platform {

struct FindReplaceDialog::Impl {
  FindReplaceData* data = nullptr;
  Notify notify;
  // A QPointer becomes null if Qt destroys the dialog first, for example together with its parent,
  // the owner's widget; activate, close and the destructor check it before use.
  QPointer<QDialog> dialog;
  QLineEdit* findEdit = nullptr;
  // Stays null for a Find dialog, which is why report tests it before reading a replace text.
  QLineEdit* replaceEdit = nullptr;
  QCheckBox* wholeWord = nullptr;
  QCheckBox* matchCase = nullptr;
  // Only Down is kept, because Up is its complement and adds no flag.
  QRadioButton* down = nullptr;

  unsigned options() const {
    // Example: Down and Match case checked, Whole word clear, gives 0x1 | 0x4 = 0x5; with Up
    // checked the direction contributes nothing.
    unsigned flags = 0;
    if (down->isChecked()) flags |= find_flag::Down;
    if (wholeWord->isChecked()) flags |= find_flag::WholeWord;
    if (matchCase->isChecked()) flags |= find_flag::MatchCase;
    return flags;
  }

  // Stores the texts and options in the record and tells the owner; the owner may destroy this dialog.
  void report(unsigned action) {
    data->findText = qStringToLatin1(findEdit->text());
    if (replaceEdit != nullptr) data->replaceText = qStringToLatin1(replaceEdit->text());
    // The action bit is ORed onto the live options, so Replace with the options above stores 0x5 |
    // 0x10 = 0x15.
    data->flags = options() | action;
    // The function object is copied first because, if the owner destroys this dialog inside the
    // call, Impl and its notify member go with it while the call is still running.
    Notify call = notify;
    call(data->flags);
  }
};

namespace {

QLineEdit* textField(const std::string& text) {
  auto* edit = new QLineEdit(latin1ToQString(text));
  // Input is capped at maxTextLength characters, so a longer record text is cut when it is loaded.
  edit->setMaxLength(FindReplaceData::maxTextLength);
  return edit;
}

}  // namespace

FindReplaceDialog::FindReplaceDialog(Window& owner, Kind kind, FindReplaceData& data, Notify notify)
    : kind_(kind), impl_(std::make_unique<Impl>()) {
  Impl& d = *impl_;
  d.data = &data;
  d.notify = std::move(notify);
  // The QDialog is a child of the owner's widget, not of Impl; the destructor only schedules its
  // deletion.
  auto* dialog = new QDialog(widgetOf(owner));
  d.dialog = dialog;
  dialog->setWindowTitle(kind == Kind::Find ? "Find" : "Replace");
  // The dialog stays modeless, so the owner window keeps taking input between searches.
  dialog->setModal(false);

  auto* fields = new QGridLayout;
  d.findEdit = textField(data.findText);
  auto* findLabel = new QLabel("Fi&nd what:");
  // The '&' in the label marks its mnemonic, and the buddy sends Alt+N to the edit.
  findLabel->setBuddy(d.findEdit);
  fields->addWidget(findLabel, 0, 0);
  fields->addWidget(d.findEdit, 0, 1);
  if (kind == Kind::Replace) {
    d.replaceEdit = textField(data.replaceText);
    auto* replaceLabel = new QLabel("Re&place with:");
    replaceLabel->setBuddy(d.replaceEdit);
    fields->addWidget(replaceLabel, 1, 0);
    fields->addWidget(d.replaceEdit, 1, 1);
  }
  d.wholeWord = new QCheckBox("Match &whole word only");
  d.wholeWord->setChecked((data.flags & find_flag::WholeWord) != 0);
  d.matchCase = new QCheckBox("Match &case");
  d.matchCase->setChecked((data.flags & find_flag::MatchCase) != 0);
  auto* direction = new QGroupBox("Direction");
  auto* up = new QRadioButton("&Up");
  d.down = new QRadioButton("&Down");
  ((data.flags & find_flag::Down) != 0 ? d.down : up)->setChecked(true);
  auto* directionLayout = new QHBoxLayout(direction);
  directionLayout->addWidget(up);
  directionLayout->addWidget(d.down);

  auto* left = new QVBoxLayout;
  left->addLayout(fields);
  left->addWidget(d.wholeWord);
  left->addWidget(d.matchCase);
  left->addWidget(direction);
  left->addStretch();

  auto* buttons = new QVBoxLayout;
  auto* findNext = new QPushButton("&Find Next");
  // As the default button, Find Next is pressed by Enter in either edit.
  findNext->setDefault(true);
  buttons->addWidget(findNext);
  // The pointer stays valid for as long as the connections live, because Impl sits on the heap
  // behind impl_ and the destructor cuts the connections first.
  Impl* self = &d;
  QObject::connect(findNext, &QPushButton::clicked, dialog, [self] { self->report(find_flag::FindNext); });
  // Collects every button that needs a search text, so they are enabled and disabled together.
  std::vector<QPushButton*> searchButtons{findNext};
  if (kind == Kind::Replace) {
    auto* replace = new QPushButton("&Replace");
    auto* replaceAll = new QPushButton("Replace &All");
    buttons->addWidget(replace);
    buttons->addWidget(replaceAll);
    QObject::connect(replace, &QPushButton::clicked, dialog, [self] { self->report(find_flag::Replace); });
    QObject::connect(replaceAll, &QPushButton::clicked, dialog, [self] { self->report(find_flag::ReplaceAll); });
    searchButtons.push_back(replace);
    searchButtons.push_back(replaceAll);
  }
  // The search buttons wait for a text to search for.
  auto enable = [searchButtons](const QString& text) {
    for (QPushButton* button : searchButtons) button->setEnabled(!text.isEmpty());
  };
  QObject::connect(d.findEdit, &QLineEdit::textChanged, dialog, enable);
  // textChanged does not fire for the text given at construction, so the first state is set here;
  // an empty record text starts with the buttons disabled.
  enable(d.findEdit->text());
  auto* cancel = new QPushButton("Cancel");
  buttons->addWidget(cancel);
  buttons->addStretch();
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  // finished comes through reject, as Cancel and close() use it, and reports DialogTerm along with
  // the texts and options as they stand.
  QObject::connect(dialog, &QDialog::finished, dialog, [self] { self->report(find_flag::DialogTerm); });

  auto* layout = new QHBoxLayout(dialog);
  layout->addLayout(left);
  layout->addLayout(buttons);
  // show returns at once; the constructor leaves the dialog open.
  dialog->show();
  d.findEdit->setFocus();
}

// Signals are cut before hiding so that no handler reaches the Impl that is about to be freed.
// deleteLater postpones deleting the widget until control returns to the event loop, so a
// destructor called from inside the owner's notify call does not free the dialog while it is still
// inside its own slot.
FindReplaceDialog::~FindReplaceDialog() {
  if (QDialog* dialog = impl_->dialog) {
    QObject::disconnect(dialog, nullptr, nullptr, nullptr);
    dialog->hide();
    dialog->deleteLater();
  }
}

unsigned FindReplaceDialog::currentFlags() const {
  // Only the search-action bits of the last report are kept; DialogTerm and the stored options are
  // dropped. Example: a stored 0x45 with Whole word and Match case now checked and Up selected
  // gives 0x6.
  const unsigned actions = impl_->data->flags & (find_flag::FindNext | find_flag::Replace | find_flag::ReplaceAll);
  return impl_->options() | actions;
}

void FindReplaceDialog::activate() {
  QDialog* dialog = impl_->dialog;
  if (dialog == nullptr) return;
  // The dialog is re-enabled in case it was disabled while hidden.
  dialog->setEnabled(true);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  impl_->findEdit->setFocus();
}

void FindReplaceDialog::close() {
  // Does nothing once the widget is gone; otherwise finished leads to a DialogTerm report.
  if (QDialog* dialog = impl_->dialog) dialog->reject();
}

}  // namespace platform
