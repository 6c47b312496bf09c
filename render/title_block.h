// The title block of a printed or exported page: project, object, author and date in a small
// ruled table at the page's lower right corner.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QSizeF>

#include "process/chain.h"

namespace idcalc::render {

// The chain's block, or an empty one; an empty date is today's (as "24.12.2026", in English
// "2026-12-24").
process::TitleBlock PageTitleBlock(const std::optional<process::TitleBlock>& typed);

// The name of field 0 to 3 (project, object, author, date) in the program's language.
QString TitleBlockCaption(int field);

// Its size at the base font size `font`, within `width` at most.
QSizeF TitleBlockSize(qreal font, qreal width);

void DrawTitleBlock(QPainter& p, const QRectF& box, const process::TitleBlock& block, qreal font,
                    qreal unit);

}  // namespace idcalc::render
