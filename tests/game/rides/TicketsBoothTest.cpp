/*
 * Presses a ticket booth and follows its ticket's vertical scale as it unrolls from 0 to 1 over
 * about a second.
 */
#include <gtest/gtest.h>

#include "game/rides/TicketsBooth.h"
#include "tests/game/kits/GameWorld.h"

using namespace parktest;

TEST(TicketsBoothTest, APressUnrollsTheTicketUpwardFromItsPlace) {
    GameWorld g;
    SceneObject& ticket = g.tw.object("Ticket", &g.tw.object("Booth Art").transform());
    ticket.transform().setLocalScale({1, 1, 1});
    auto& booth = g.tw.object("Tickets Booth").addComponent<park::TicketsBooth>();
    booth.ticket = &ticket.transform();
    g.tw.frame();
    // The second press comes half a second into the first unrolling and must start again from
    // scale 0.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        booth.onPress();
        EXPECT_EQ(ticket.transform().localPosition(), vec3(-8.965f, 0.115f, 20.0f));
        EXPECT_EQ(ticket.transform().localScale(), vec3(1, 0, 0));
        g.tw.seconds(0.5);
        const float y = ticket.transform().localScale().y;
        EXPECT_GT(y, 0.1f);
        EXPECT_LT(y, 1.0f);
    }
    // Unrolled a second after the last press.
    g.tw.seconds(0.4);
    // 0.9 seconds after the last press it is still unrolling; at 1.1 it is done.
    EXPECT_LT(ticket.transform().localScale().y, 1.0f);
    g.tw.seconds(0.2);
    EXPECT_EQ(ticket.transform().localScale(), vec3(1, 1, 0));
}
