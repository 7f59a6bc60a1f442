/*
 * Lets the user pick an age range, then confirms it in a second message box before the dialog's
 * result becomes Accepted. The combo box's index runs through the whole exchange: its change
 * signal copies it into range, and the OK slot uses it to pick the matching question. Cancel, a
 * No, or an index without a question leaves the result Rejected.
 */
#include "logs/cleardialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

ClearDialog::ClearDialog(QWidget *parent)
    : QDialog(parent)
{
    m_label = new QLabel(tr("Delete"), this);
    m_label->setObjectName(QStringLiteral("label"));
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("clearComboBox"));
    m_label2 = new QLabel(tr("Records?"), this);
    m_label2->setObjectName(QStringLiteral("label_2"));
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("pushButton"));
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));

    auto *sentence = new QHBoxLayout;
    sentence->addWidget(m_label);
    sentence->addWidget(m_combo, 1);
    sentence->addWidget(m_label2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addLayout(sentence);
    layout->addLayout(buttons);
    // Connected before the items are added: the first addItem makes index 0 current, and that
    // signal already reaches the slot that sets range.
    connect(m_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ClearDialog::on_clearComboBox_currentIndexChanged);
    connect(m_ok, &QPushButton::clicked, this, &ClearDialog::on_pushButton_clicked);
    connect(m_cancel, &QPushButton::clicked, this, &ClearDialog::on_cancelButton_clicked);

    // The order of the items gives range its meaning and must match the questions in
    // on_pushButton_clicked: index 2 is six months in both.
    m_combo->addItem(tr("One Month Ago"));
    m_combo->addItem(tr("Three Month Ago"));
    m_combo->addItem(tr("Six Month Ago"));
    m_combo->addItem(tr("One Year Ago"));
    m_combo->addItem(tr("All"));
    setWindowTitle(tr("Tip"));

    const QPixmap background(QStringLiteral(":/image/clear.png"));
    // With the picture present the dialog is fixed to its size; without it the layout decides.
    if (!background.isNull()) {
        resize(background.size());
        setMinimumSize(background.size());
        setMaximumSize(background.size());
        QPalette pal = palette();
        pal.setBrush(QPalette::Window, QBrush(background));
        setPalette(pal);
        setAutoFillBackground(true);
    }
    const QString labelStyle = QStringLiteral("background:transparent;color:rgb(5,83,213);font: 12px;");
    m_label->setStyleSheet(labelStyle);
    m_label2->setStyleSheet(labelStyle);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint & ~Qt::WindowContextHelpButtonHint);
}

ClearDialog::~ClearDialog() = default;

void ClearDialog::on_clearComboBox_currentIndexChanged(int index)
{
    range = index;
}

void ClearDialog::on_cancelButton_clicked()
{
    reject();
}

void ClearDialog::on_pushButton_clicked()
{
    // Closing hides the dialog with the result Rejected, but exec cannot return before this slot
    // ends. The accept() below can therefore still turn the result into Accepted after the
    // question is answered.
    close();
    static const char *const questions[] = {
        QT_TR_NOOP("Are you sure to delete one month ago record?"),
        QT_TR_NOOP("Are you sure to delete three month ago record?"),
        QT_TR_NOOP("Are you sure to delete six month ago record?"),
        QT_TR_NOOP("Are you sure to delete one year ago record?"),
        QT_TR_NOOP("Are you sure to delete all record?"),
    };
    const int index = m_combo->currentIndex();
    // A combo box with nothing selected reports -1; the five questions cover 0 to 4.
    if (index < 0 || index > 4)
        return;
    // No is the default button, so pressing Enter straight away deletes nothing.
    const auto answer = QMessageBox::warning(nullptr, tr("Tip"), tr(questions[index]),
                                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        accept();
}
