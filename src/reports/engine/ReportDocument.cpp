#include "reports/engine/ReportDocument.h"

#include "reports/engine/SpreadsheetMirror.h"

size_t qHash(const ReportStyle &s, size_t seed)
{
    return qHashMulti(seed, s.family, s.pointSize, s.bold, s.italic, s.underline, s.colour, s.fill, s.alignment,
                      s.clip, s.penWidth);
}

ReportDocument::ReportDocument()
{
    styleId(ReportStyle{});
}

ReportDocument::~ReportDocument() = default;

int ReportDocument::styleId(const ReportStyle &style)
{
    const auto it = m_styleIndex.constFind(style);
    if (it != m_styleIndex.cend())
        return it.value();
    const int id = int(m_styles.size());
    m_styles.append(style);
    m_styleIndex.insert(style, id);
    return id;
}

namespace {
// The index of `text` in a pool of texts, added when new.
int intern(QStringList &pool, QHash<QString, int> &index, const QString &text)
{
    const auto it = index.constFind(text);
    if (it != index.cend())
        return it.value();
    const int id = int(pool.size());
    pool.append(text);
    index.insert(text, id);
    return id;
}
} // namespace

int ReportDocument::stringId(const QString &text)
{
    return intern(m_strings, m_stringIndex, text);
}

int ReportDocument::columnId(const QString &key)
{
    return intern(m_columnKeys, m_columnIndex, key);
}

int ReportDocument::lineKeyId(const QString &key)
{
    return intern(m_lineKeys, m_lineKeyIndex, key);
}

QString ReportDocument::lineKeyAt(int index, const QPointF &point) const
{
    if (index < 0 || index >= pageCount())
        return {};
    for (const HitArea &hit : m_pages.at(index).hits)
        if (hit.rect.contains(point))
            return m_lineKeys.value(hit.key);
    return {};
}

int ReportDocument::addImage(const QByteArray &png)
{
    const qsizetype found = m_images.indexOf(png);
    if (found >= 0)
        return int(found);
    m_images.append(png);
    return int(m_images.size() - 1);
}

ReportPage &ReportDocument::newPage(const QSizeF &size)
{
    m_pages.append(ReportPage{size, {}, {}});
    return m_pages.last();
}

std::shared_ptr<ReportDocument> ReportDocument::snapshot(int pages) const
{
    // The look-up indexes stay empty: a snapshot is only read.
    auto copy = std::make_shared<ReportDocument>();
    copy->title = title;
    copy->exportMask = exportMask;
    copy->m_styles = m_styles;
    copy->m_strings = m_strings;
    copy->m_columnKeys = m_columnKeys;
    copy->m_lineKeys = m_lineKeys;
    copy->m_images = m_images;
    copy->m_pages = m_pages.mid(0, qBound(0, pages, pageCount()));
    copy->m_lines = m_lines;
    return copy;
}

SpreadsheetMirror &ReportDocument::startMirror()
{
    m_mirror = std::make_unique<SpreadsheetMirror>();
    return *m_mirror;
}

void ReportDocument::restore(QList<ReportStyle> styles, QStringList strings, QStringList columnKeys,
                             QList<QByteArray> images, QList<ReportPage> pages, int lineCount)
{
    m_styles = std::move(styles);
    m_strings = std::move(strings);
    m_columnKeys = std::move(columnKeys);
    m_images = std::move(images);
    m_pages = std::move(pages);
    m_lines = lineCount;
    m_lineKeys.clear();
    m_lineKeyIndex.clear();
    m_styleIndex.clear();
    m_stringIndex.clear();
    m_columnIndex.clear();
    for (int i = 0; i < m_styles.size(); ++i)
        m_styleIndex.insert(m_styles.at(i), i);
    for (int i = 0; i < m_strings.size(); ++i)
        m_stringIndex.insert(m_strings.at(i), i);
    for (int i = 0; i < m_columnKeys.size(); ++i)
        m_columnIndex.insert(m_columnKeys.at(i), i);
}

bool ReportDocument::sameContent(const ReportDocument &other) const
{
    return title == other.title && m_styles == other.m_styles && m_strings == other.m_strings
        && m_columnKeys == other.m_columnKeys && m_images == other.m_images && m_pages == other.m_pages;
}
