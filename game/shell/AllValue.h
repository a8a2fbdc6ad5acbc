#pragma once
// The screen class chosen at launch: whether the design area is the tall one
// (640 x 1136), and the device kind that picks the digit font. Created once by
// the application at launch.

#include <string>

using DiveType = int;

class AllValue {
  public:
    static AllValue* InitialAllValues();
    static AllValue* getInstance();
    virtual ~AllValue() = default;

    virtual bool init();
    virtual void setDiveType(DiveType type) { diveType_ = type; }
    virtual DiveType getDiveType() const { return diveType_; }

    bool isTall() const { return tall_; }
    // The launch choice; before launch has made it, the design height decides.
    static bool tallScreen();
    // The font number displays use: a platform face for device kind 100, else our file.
    static std::string digitFont();

  private:
    bool tall_ = false;
    DiveType diveType_ = 0;
};
