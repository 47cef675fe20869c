// What the campus's shops and gifts share: paying, the rising texts they show, the coin-shortfall
// dialog with its reward-video offer, and delayed steps that end with the game scene.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace Campus {

// The stored coins cover the price.
bool CanPay(int price);
// Takes the price and refreshes the coin display.
void Pay(int price);
// The shops' rising text, and the same wrapped in the yellow size-18 form.
void RiseText(std::string_view msg);
void RiseYellow(std::string_view msg);
// "Not enough coins", with the offer of a reward video; followUp runs once the video has paid.
void ShowCoinShortDialog(std::function<void()> followUp = {});
// Runs step after sec seconds of real time, unless the game scene has ended by then; then whenGone
// runs instead, for what was already paid for.
void AfterInScene(float sec, std::function<void()> step, std::function<void()> whenGone = {});
// The text of the language chosen by Com::_isEn.
std::string Pick(std::string_view jp, std::string_view en);

}  // namespace Campus
