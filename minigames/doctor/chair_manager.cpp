/*
 * Shows a random number of kids and offers several numbers, one of them right. started draws
 * winningNumber, switches on that many kids, fills the labels and shuffles where the answers
 * stand. Both answer ops test answered_, which shuts out further presses after the first right
 * one.
 */
#include "minigames/doctor/chair_manager.h"

#include "framework/answer_shuffle.h"

void Chair_Manager::bind(zb::Binder<Chair_Manager>& b) {
    b.field("winningNumber", &Chair_Manager::winningNumber);
    b.field("kids", &Chair_Manager::kids);
    b.field("oneToTenList", &Chair_Manager::oneToTenList);
    b.field("numberLabels", &Chair_Manager::numberLabels);
    b.field("numberObjects", &Chair_Manager::numberObjects);
    b.field("positionsList", &Chair_Manager::positionsList);
    b.field("newObjectPosition", &Chair_Manager::newObjectPosition);
    b.op("CorrectAnswerPressed", &Chair_Manager::CorrectAnswerPressed);
    b.op("WrongAnswerPressed", &Chair_Manager::WrongAnswerPressed);
    b.op("RandomizeObjectPositions", &Chair_Manager::RandomizeObjectPositions);
}

void Chair_Manager::started() {
    hint().answerButton("CorrectAnswerPressed");
    winningNumber = engine().random().range(kFewest, kMost + 1);
    feedback().asking(std::to_string(winningNumber));
    // A short kids list is logged and play goes on; the second test in the loop keeps the index
    // within the list.
    if (static_cast<int>(kids.size()) < winningNumber)
        engine().log().error("Chair_Manager: " + std::to_string(kids.size()) + " kids in the scene, " +
                             std::to_string(winningNumber) + " asked for");
    for (int i = 0; i < winningNumber && i < static_cast<int>(kids.size()); ++i)
        if (zb::Object* kid = kids[i].get()) kid->setActive(true);
    fillAnswerLabels(engine().random(), winningNumber, 1, 10, oneToTenList, numberLabels);
    // The right number is in label 0 each time, so moving the answers about is what hides it.
    RandomizeObjectPositions();
}

void Chair_Manager::RandomizeObjectPositions() {
    shufflePlaces(engine(), "Chair_Manager", numberObjects, positionsList, newObjectPosition);
}

void Chair_Manager::CorrectAnswerPressed() {
    if (answered_) return;
    // Set before the feedback, so a second press cannot score or win again; a wrong press leaves
    // it unset and the child may try again.
    answered_ = true;
    feedback().point();
    feedback().win(0, "UserCompletedAMiniGame");
}

void Chair_Manager::WrongAnswerPressed() {
    if (!answered_) feedback().wrong();
}
