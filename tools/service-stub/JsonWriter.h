#pragma once

#include <QByteArray>
#include <QString>

// Writes JSON in the order members are added (the service's replies keep their member order, and
// the program's readers depend on it).
class JsonWriter
{
public:
    JsonWriter &beginObject() { return open('{'); }
    JsonWriter &endObject() { return close('}'); }
    JsonWriter &beginArray() { return open('['); }
    JsonWriter &endArray() { return close(']'); }

    JsonWriter &key(const char *name)
    {
        comma();
        writeString(QByteArray(name));
        m_out.append(':');
        m_afterKey = true;
        return *this;
    }
    JsonWriter &value(const QString &text)
    {
        comma();
        writeString(text.toUtf8());
        return *this;
    }
    JsonWriter &value(const char *text) { return value(QString::fromUtf8(text)); }
    JsonWriter &value(qint64 number)
    {
        comma();
        m_out.append(QByteArray::number(number));
        return *this;
    }
    JsonWriter &value(int number) { return value(qint64(number)); }
    JsonWriter &value(bool flag)
    {
        comma();
        m_out.append(flag ? "true" : "false");
        return *this;
    }
    JsonWriter &null()
    {
        comma();
        m_out.append("null");
        return *this;
    }

    template <typename T> JsonWriter &member(const char *name, const T &v) { return key(name).value(v); }

    const QByteArray &bytes() const { return m_out; }

private:
    JsonWriter &open(char c)
    {
        comma();
        m_out.append(c);
        m_first = true;
        return *this;
    }
    JsonWriter &close(char c)
    {
        m_out.append(c);
        m_first = false;
        return *this;
    }
    void comma()
    {
        if (m_afterKey) {
            m_afterKey = false;
            return;
        }
        if (!m_first && !m_out.isEmpty())
            m_out.append(',');
        m_first = false;
    }
    void writeString(const QByteArray &utf8)
    {
        m_out.append('"');
        for (char ch : utf8) {
            const auto c = static_cast<unsigned char>(ch);
            switch (c) {
            case '"':
                m_out.append("\\\"");
                break;
            case '\\':
                m_out.append("\\\\");
                break;
            case '\n':
                m_out.append("\\n");
                break;
            case '\r':
                m_out.append("\\r");
                break;
            case '\t':
                m_out.append("\\t");
                break;
            default:
                if (c < 0x20)
                    m_out.append(QByteArray("\\u00") + QByteArray::number(c, 16).rightJustified(2, '0'));
                else
                    m_out.append(ch);
            }
        }
        m_out.append('"');
    }

    QByteArray m_out;
    bool m_first = true;
    bool m_afterKey = false;
};
