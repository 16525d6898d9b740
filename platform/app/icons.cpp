#include "platform/app/icons.h"

#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QSvgRenderer>

namespace platform {
namespace {

// The sizes a drawing is rendered at: those of menus, tool bars and dialogs, and their doubles for dense
// screens; the icon scales the nearest one for any other size and derives its disabled look itself.
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64};

QString fromView(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QIcon ProgramIcon(std::string_view name, std::string_view themeName) {
  if (!themeName.empty() && QIcon::hasThemeIcon(fromView(themeName))) return QIcon::fromTheme(fromView(themeName));
  // The drawings are SVG files among the program's resources (resources/icons).
  QSvgRenderer drawing(QStringLiteral(":/icons/%1.svg").arg(fromView(name)));
  if (!drawing.isValid()) return {};
  QIcon icon;
  for (int size : kSizes) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter);
    painter.end();
    icon.addPixmap(picture);
  }
  return icon;
}

}  // namespace platform
