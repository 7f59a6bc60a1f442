#pragma once

#include <QString>
#include <QTranslator>

// Marks every text of one translation context as "<<text>>", to tell a translated text
// (the window's) from one that must stay as written (serial.log's).
class MarkingTranslator final : public QTranslator {
public:
    explicit MarkingTranslator(const char *context = "LinkThread") : m_context(context) {}

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, m_context) != 0)
            return QString();
        return QStringLiteral("<<") + QString::fromUtf8(source) + QStringLiteral(">>");
    }

private:
    const char *m_context;
};
