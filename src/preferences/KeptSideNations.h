#pragma once
#include <optional>
#include <string>

class App;

// The side names and nation lists in force, kept across a rebuild of the nation table
// (choosing another game installation) so that the user's names and lists are not
// replaced by the defaults and then written back at quit.
class KeptSideNations {
  public:
    static KeptSideNations take(const App& app);
    // Applies them as reading the preferences file would: names first, then the Blue, Red
    // and neutral lists.
    void applyTo(App& app) const;

  private:
    std::optional<std::string> blueName_;
    std::optional<std::string> redName_;
    std::string blueList_;
    std::string redList_;
    std::string neutralList_;
};
