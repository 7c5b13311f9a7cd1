#pragma once
#include <cstdint>

// The help window's topics that the main window's contextual clicks open.
constexpr int32_t HelpTopicModes = 0;
constexpr int32_t HelpTopicBattleEdit = 1;
constexpr int32_t HelpTopicScenarioEdit = 2;
constexpr int32_t HelpTopicVLEdit = 3;
constexpr int32_t HelpTopicEditTeams = 4;

// Shows the help window, then turns it to the topic.
void ShowHelpTopic(int32_t topic);
