#pragma once
#include "basedata/NationClass.h"
#include "basedata/TeamClass.h"
#include "battle/BattleClass.h"
#include "core/App.h"
#include "platform/Graphics.h"
#include "requisitionwindow/WindowRequisition.h"
#include "support/AppTest.h"
#include "support/BuiltPictures.h"
#include <initializer_list>

// Team types as the tests describe them; every other field keeps its placeholder.
struct TeamSpec {
    int32_t number;
    std::string nationality;
    int32_t style = 0;
    int32_t reqType = ReqTypeInfantry;
    int32_t value = 10;
    int32_t members = 4;
    bool icon = true;
};

// A fresh App with its tables, the build's pictures, and a requisition window made on demand
// from the team types the test gives.
class RequisitionTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        useBuiltPictures();
        a().InitGlobalCCProperties();
    }

    // An icon of one colour, so that its pixels can be told from the row's shades.
    static PicturePtr icon(Color c, int32_t w = 40, int32_t h = 25) {
        auto p = std::make_shared<Picture>(w, h);
        p->graphics().setForeColor(c);
        p->graphics().fillRect(0, 0, w, h);
        return p;
    }

    TeamClass& team(const TeamSpec& s) {
        TeamClass& t = *a().gTeams[static_cast<size_t>(s.number)];
        t.Nationality = s.nationality;
        t.Style = s.style;
        t.ReqType = s.reqType;
        t.Value = s.value;
        t.MemberCount = s.members;
        t.LongName = s.nationality + " team " + std::to_string(s.number);
        t.ShortDescription = "short " + std::to_string(s.number);
        t.LongDescription = "long " + std::to_string(s.number);
        t.LargeIcon = s.icon ? icon(rgb(10, 20 + s.number, 30)) : nullptr;
        a().gTeamsMax = std::max(a().gTeamsMax, s.number);
        return t;
    }
    void teams(std::initializer_list<TeamSpec> specs) {
        for (const TeamSpec& s : specs)
            team(s);
    }

    WindowRequisition& window() { return WindowRequisition::instance(); }

    static BattlePtr newBattle() {
        auto b = std::make_shared<BattleClass>();
        b->Init();
        return b;
    }
    // Puts team types into a side's battle slots from slot 0 on; -1 leaves a slot empty.
    static void fill(BattleClass& b, int32_t side, const std::vector<int32_t>& ids) {
        int32_t j = 0;
        for (int32_t id : ids)
            b.BattleTeams[side][j++]->TeamClassID = id;
    }
    // The class numbers of a roster list, slots 0..14.
    std::vector<int32_t> roster(int32_t side, int32_t type) {
        std::vector<int32_t> ids;
        for (const FighterPtr& f : window().myTeams[side][type])
            if (f)
                ids.push_back(f->TeamClassID);
        return ids;
    }
    static std::vector<int32_t> list(std::initializer_list<int32_t> used) {
        std::vector<int32_t> ids(used);
        ids.resize(MaxTeamsPerSide, -1);
        return ids;
    }
};
