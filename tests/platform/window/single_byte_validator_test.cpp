// Fields kept as single bytes take Latin-1 and nothing beyond it, and still
// let the width check that follows have its say.
#include "platform/window/fit_width_validator.h"
#include "platform/window/single_byte_validator.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Types text key by key; QTest::keyClicks takes ASCII only.
void Type(QLineEdit& edit, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

TEST(SingleByteValidator, TakesLatin1AndRefusesTheRest) {
    struct Case {
        const char16_t* text;
        bool fits;
    };
    const Case cases[] = {
        {u"", true},
        {u"Apple juice", true},
        {u"\u00a0\u00e9\u00ff", true}, // the top of Latin-1
        {u"\u0100", false},            // the first character after it
        {u"Tea \u20ac", false},
        {u"\U0001F34E", false}, // beyond the first plane: two halves
        {u"a\x0001", true},     // a control character still has a byte
    };
    QLineEdit edit;
    platform::SingleByteValidator validator(edit);
    for (const Case& c : cases) {
        QString text = QString::fromUtf16(c.text);
        int pos = 0;
        EXPECT_EQ(platform::FitsSingleBytes(text), c.fits) << text.toStdString();
        EXPECT_EQ(validator.validate(text, pos),
                  c.fits ? QValidator::Acceptable : QValidator::Invalid)
            << text.toStdString();
    }
}

TEST(SingleByteValidator, TheWidthCheckAfterItStillHasItsSay) {
    QLineEdit edit;
    edit.setFixedWidth(60);
    auto* fits = new platform::FitWidthValidator(edit);
    edit.setValidator(new platform::SingleByteValidator(edit, fits));
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    Type(edit, QStringLiteral("ab\u20acc"));
    EXPECT_EQ(edit.text(), QStringLiteral("abc"));
    Type(edit, QString(40, QLatin1Char('W')));
    EXPECT_TRUE(edit.text().startsWith(QStringLiteral("abcW"))) << edit.text().toStdString();
    EXPECT_LT(edit.text().size(), 43);
    EXPECT_LE(edit.fontMetrics().horizontalAdvance(edit.text()), fits->AvailableWidth());
}

} // namespace
