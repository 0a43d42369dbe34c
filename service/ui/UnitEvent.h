#pragma once

#include "service/EventSearch.h"

#include <QDialog>

#include <functional>
#include <memory>

class Ui_TFormEvent;

// The result list of an event search: rows to tick and give short names, each event's page.
class TFormEvent : public QDialog
{
    Q_OBJECT

public:
    explicit TFormEvent(QWidget *parent = nullptr);
    ~TFormEvent() override;

    // Shows the window modally and maximised; returns the modal result.
    int ShowModal();

    // The rows of a search, in their order; ticks and short names start empty.
    void setRows(const QList<EventListEntry> &rows);
    // The rows with the ticks and short names as the user left them.
    QList<EventListEntry> rows() const;

    // Opens an event's page by its URL key (the main window sets it).
    std::function<void(const QString &urlKey)> openEventPage;

    void Btn_SetClick();
    void ListView1DblClick();
    void Btn_WebClick();

private:
    const std::unique_ptr<Ui_TFormEvent> ui;
};

extern TFormEvent *FormEvent;
