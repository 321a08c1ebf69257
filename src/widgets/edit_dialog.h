#pragma once

#include "record_grid/edit.h"

#include <QDialog>
#include <QLineEdit>
#include <QValidator>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// Keeps only the characters that the editor's number box admits, wherever the text comes
// from: typing, pasting, dropping.
class DigitsValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// The number box: typed characters pass Edit::Only_Num, every other text the validator;
// gaining the focus selects the whole text.
class NumberBox final : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

// The byte editor on screen: renders Edit and forwards every event to it. Its messages go
// through the main window's platform; it deletes itself once closed.
class FitLabel;

class EditDialog final : public QDialog {
    Q_OBJECT
public:
    EditDialog(EditHost& host, Platform& platform, QWidget* parent = nullptr);
    ~EditDialog() override;

    Edit& logic() { return edit_; }
    // The strip under the layout that holds the live reading, at 100 %.
    static constexpr int ReadingStrip = 64;
    void render();

    // For the tests: the controls.
    QListWidget* listWidget() const { return list_; }
    QLineEdit* numberBox() const { return txt1_; }
    QLineEdit* resultBox() const { return txt4_; }
    QLabel* hexLabel() const { return lH_; }
    QLabel* decLabel() const { return lD_; }
    FitLabel* readingLabel() const { return reading_; }
    QRadioButton* byteButton() const { return o1_; }
    QRadioButton* wordButton() const { return o2_; }
    QPushButton* overwriteButton() const { return comApply_; }
    QPushButton* applyButton() const { return comOK_; }
    QPushButton* cancelButton() const { return comCl_; }

signals:
    // After every event: the main window's state may have changed.
    void edited();

public slots:
    // Esc, the close box and the system's close keys all end here.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename F> void act(F&& step);
    void buildControls();
    int selectedRow() const;

    // The list's height when all its rows cannot show: as many whole rows as fit in it.
    static constexpr int ListHeight = 152;


    Edit edit_;
    bool placed_ = false;
    bool walkingByKeys_ = false; // a key press in the list is moving its choice

    QListWidget* list_ = nullptr;
    QLabel* lH_ = nullptr;
    QLabel* lD_ = nullptr;
    FitLabel* reading_ = nullptr; // the chosen field's reading with the number being typed
    NumberBox* txt1_ = nullptr;
    QLineEdit* txt4_ = nullptr;
    QRadioButton* o1_ = nullptr;
    QRadioButton* o2_ = nullptr;
    QPushButton* comApply_ = nullptr;
    QPushButton* comOK_ = nullptr;
    QPushButton* comCl_ = nullptr;
};
