#pragma once

#include <QDialog>

#include <memory>

class Program;
class TextLines;
class TextLinesModel;
class Ui_TFormLogview;

// Shows the log file read-only; can empty it or keep only today's lines.
class TFormLogview : public QDialog
{
    Q_OBJECT

public:
    // program: the log shown.
    explicit TFormLogview(Program &program, QWidget *parent = nullptr);
    ~TFormLogview() override;

    // Shows the window modally, centred on the screen; returns the modal result.
    int ShowModal();
    // Shows the log's lines; the view paints only those on screen.
    void showLines(TextLines lines);
    // "前日まで削除": rewrites the log with today's lines only and shows the result.
    void Btn_DelClick();

private:
    const std::unique_ptr<Ui_TFormLogview> ui;

private:
    Program &m_program;
    TextLinesModel *m_lines;
};

extern TFormLogview *FormLogview;
