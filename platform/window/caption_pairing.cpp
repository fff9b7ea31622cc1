#include "platform/window/caption_pairing.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace platform {
namespace {

// A caption may reach a pixel or two into its field: templates place them
// edge to edge, and rounding dialog units can make them overlap.
constexpr int Slack = 2;

bool Overlap(int start1, int length1, int start2, int length2) {
    return start1 < start2 + length2 && start2 < start1 + length1;
}

// How far the caption stands from the field, or -1 when it does not name it.
int Distance(const QRect& caption, const QRect& field) {
    const int bottom = caption.y() + caption.height();
    const int right = caption.x() + caption.width();
    if (Overlap(caption.x(), caption.width(), field.x(), field.width()) &&
        bottom <= field.y() + Slack && field.y() - bottom <= field.height()) {
        return std::max(field.y() - bottom, 0);
    }
    if (Overlap(caption.y(), caption.height(), field.y(), field.height()) &&
        right <= field.x() + Slack && field.x() - right <= 2 * field.height()) {
        return std::max(field.x() - right, 0);
    }
    return -1;
}

} // namespace

std::vector<int> PairCaptions(std::span<const QRect> captions, std::span<const QRect> fields) {
    std::vector<int> pairs(fields.size(), -1);
    std::vector<bool> taken(captions.size(), false);
    for (std::size_t field = 0; field < fields.size(); ++field) {
        int nearest = std::numeric_limits<int>::max();
        for (std::size_t caption = 0; caption < captions.size(); ++caption) {
            const int distance = Distance(captions[caption], fields[field]);
            if (!taken[caption] && distance >= 0 && distance < nearest) {
                nearest = distance;
                pairs[field] = static_cast<int>(caption);
            }
        }
        if (pairs[field] >= 0) {
            taken[static_cast<std::size_t>(pairs[field])] = true;
        }
    }
    return pairs;
}

void LabelFieldsByCaptions(std::span<QLabel* const> captions, std::span<QWidget* const> fields) {
    std::vector<QRect> captionPlaces;
    captionPlaces.reserve(captions.size());
    for (const QLabel* caption : captions) {
        captionPlaces.push_back(caption->geometry());
    }
    std::vector<QRect> fieldPlaces;
    fieldPlaces.reserve(fields.size());
    for (const QWidget* field : fields) {
        fieldPlaces.push_back(field->geometry());
    }
    const std::vector<int> pairs = PairCaptions(captionPlaces, fieldPlaces);
    for (std::size_t field = 0; field < fields.size(); ++field) {
        if (pairs[field] >= 0) {
            QLabel* caption = captions[static_cast<std::size_t>(pairs[field])];
            caption->setBuddy(fields[field]);
            // A list's accessible interface reports no labelled-by relation,
            // so a reader would say only "list": it takes the caption as its
            // name instead, without the mnemonic's ampersand.
            if (qobject_cast<QAbstractItemView*>(fields[field]) != nullptr) {
                QString name = caption->text();
                name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
                fields[field]->setAccessibleName(name);
            }
        }
    }
}

} // namespace platform
