/*
 * Stands in for a real printer by counting sheets instead of rendering them. Painting on the
 * printer drives one engine: begin() opens a job, draw calls mark the current sheet, newPage()
 * closes it, and end() writes the total to a record shared with the test. The job state links the
 * two halves: once abort() has run, newPage() refuses, drawing no longer raises the painted count,
 * and end() delivers nothing until another begin().
 */
#pragma once

#include <climits>

#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>

// A printer with a print queue of its own: the sheets painted are held until the painter
// ends, and only then reach the printer; an abort empties the queue, as a spooler does.
// The record outlives the printer, which the print job owns and deletes.
struct SpoolRecord {
    // begin() resets none of these: painted sheets and aborts add up over several jobs, while the
    // delivered number is overwritten by each job that ends unaborted. An aborted job leaves the
    // number of an earlier one standing.
    int sheetsPainted = 0;     // sheets that had anything drawn on them
    int sheetsDelivered = -1;  // what reached the printer when the painter ended; -1 never
    int aborts = 0;
};

class SpoolEngine final : public QPaintEngine, public QPrintEngine {
public:
    explicit SpoolEngine(SpoolRecord *record)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_record(record)
    {
    }

    bool begin(QPaintDevice *) override
    {
        m_state = QPrinter::Active;
        m_drawnOnSheet = false;
        m_sheets = 0;
        return true;
    }
    bool end() override
    {
        // The last sheet has no newPage() after it, so it is added here if drawn on. Draw,
        // newPage(), newPage(), draw, end() gives 1 + 1 = 2: the blank sheet between is not
        // counted.
        if (m_state == QPrinter::Active) {
            m_record->sheetsDelivered = m_sheets + (m_drawnOnSheet ? 1 : 0);
            m_state = QPrinter::Idle;
        }
        return true;
    }
    // Pen, clip and transform are ignored, so a sheet counts as drawn because of the call, whether
    // or not ink would show.
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { drawn(); }
    void drawPath(const QPainterPath &) override { drawn(); }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { drawn(); }
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override { drawn(); }
    void drawLines(const QLineF *, int) override { drawn(); }
    void drawLines(const QLine *, int) override { drawn(); }
    void drawRects(const QRectF *, int) override { drawn(); }
    void drawRects(const QRect *, int) override { drawn(); }
    void drawTextItem(const QPointF &, const QTextItem &) override { drawn(); }
    Type type() const override { return QPaintEngine::User; }

    // Settings are dropped, so property() keeps answering with the same A4 portrait page and one
    // copy.
    void setProperty(PrintEnginePropertyKey, const QVariant &) override {}
    QVariant property(PrintEnginePropertyKey key) const override
    {
        const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                 QPageLayout::Point);
        switch (key) {
        case PPK_Resolution:
            return 72;
        case PPK_QPageLayout:
            return QVariant::fromValue(layout);
        case PPK_QPageSize:
            return QVariant::fromValue(layout.pageSize());
        case PPK_QPageMargins:
            return QVariant::fromValue(QPair<QMarginsF, QPageLayout::Unit>(layout.margins(), layout.units()));
        case PPK_PageRect:
            return layout.paintRectPixels(72);
        case PPK_PaperRect:
            return layout.fullRectPixels(72);
        case PPK_FullPage:
            return false;
        case PPK_CopyCount:
        case PPK_NumberOfCopies:
            return 1;
        default:
            return QVariant();
        }
    }
    bool newPage() override
    {
        if (m_state != QPrinter::Active)
            return false;
        // Counted only in the engine for now; the record learns of it in end(), so an abort before
        // that loses these sheets.
        if (m_drawnOnSheet)
            ++m_sheets;
        m_drawnOnSheet = false;
        return true;
    }
    bool abort() override
    {
        ++m_record->aborts;
        m_state = QPrinter::Aborted;
        return true;
    }
    int metric(QPaintDevice::PaintDeviceMetric metric) const override
    {
        switch (metric) {
        // The printable area must agree with property(): A4 is 595 x 842 points, less 10 on each
        // side, which leaves 575 x 822 pixels at 72 dpi, or about 203 x 290 mm.
        case QPaintDevice::PdmWidth:
            return 575;
        case QPaintDevice::PdmHeight:
            return 822;
        case QPaintDevice::PdmWidthMM:
            return 203;
        case QPaintDevice::PdmHeightMM:
            return 290;
        case QPaintDevice::PdmNumColors:
            return INT_MAX;
        case QPaintDevice::PdmDepth:
            return 32;
        case QPaintDevice::PdmDpiX:
        case QPaintDevice::PdmDpiY:
        case QPaintDevice::PdmPhysicalDpiX:
        case QPaintDevice::PdmPhysicalDpiY:
            return 72;
        case QPaintDevice::PdmDevicePixelRatio:
            return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
    QPrinter::PrinterState printerState() const override { return m_state; }

private:
    void drawn()
    {
        // Only the first mark on a sheet counts, however many calls follow; newPage() clears the
        // flag for the next.
        if (!m_drawnOnSheet && m_state == QPrinter::Active)
            ++m_record->sheetsPainted;
        m_drawnOnSheet = true;
    }

    SpoolRecord *m_record;
    QPrinter::PrinterState m_state = QPrinter::Idle;
    bool m_drawnOnSheet = false;
    int m_sheets = 0;
};

class SpoolPrinter final : public QPrinter {
public:
    explicit SpoolPrinter(SpoolRecord *record)
        : m_engine(new SpoolEngine(record))
    {
        // One object serves as both print and paint engine, so both share the same job state.
        // QPrinter does not delete engines set this way, hence the delete in the destructor.
        setEngines(m_engine, m_engine);
    }
    ~SpoolPrinter() override { delete m_engine; }

private:
    SpoolEngine *m_engine;
};
