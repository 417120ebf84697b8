/*
 * Checks that the wallet's stored balance, its balance text and its floating label agree after
 * credits and debits, and that nothing changes when one is refused or its write fails. The tests
 * build a wallet through the Economy fixture, often after storing a starting balance, then credit,
 * debit or play a label and compare the store with what is shown. Label tests step the world's
 * time by hand, so the sums of those steps matter. The failing-write test holds the preferences
 * file's lock from a second SQLite connection while the wallet works.
 */
#include <climits>
#include <optional>
#include <string>

#include <sqlite3.h>

#include "engine/tween/Tween.h"
#include "tests/game/economy/EconomyFixture.h"

using namespace parktest;

namespace {

constexpr vec4 kRed{1, 0, 0, 1};
constexpr vec4 kGreen{0, 1, 0, 1};

// Another program holds the preferences' write lock: each write waits out the store's busy time
// (two seconds) and fails, while reads go on.
class WriteLock {
public:
    explicit WriteLock(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        // IMMEDIATE takes the write lock at once. A plain BEGIN would put it off until this
        // connection's first write, and the wallet's writes would go through.
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~WriteLock() {
        // Ends the constructor's transaction with nothing changed, so the preferences can be
        // written again once the block holding the lock is left.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    // The object owns its connection: a copy would roll back and close the same one a second time.
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    sqlite3* db_ = nullptr;
};

} // namespace

TEST_F(EconomyTest, AFirstStartShowsNoCoinsAndTheBalanceIsReadFromTheStoreEveryTime) {
    park::CoinSystem& coins = addWallet();
    EXPECT_EQ(park::CoinSystem::instance.get(), &coins);
    EXPECT_EQ(coinsText->text, "0");
    EXPECT_FALSE(prefs().hasKey("Coins"));

    // No copy is kept: what the store holds is what the next credit adds to.
    ASSERT_TRUE(prefs().setInt("Coins", 70));
    // The wallet started on an empty store and the 70 were written behind its back: a balance kept
    // from the start would give 0 + 50 = 50, not 120.
    coins.AddCoins(50);
    EXPECT_EQ(prefs().getInt("Coins"), 120);
    EXPECT_EQ(coinsText->text, "120");
}

TEST(CoinSystem, CreditsAndDebitsChangeTheStoreAndShowTheirLabelOnlyWhenTheyHappen) {
    enum class Op { Credit, Debit };
    struct Case {
        const char* name;
        int before;
        Op op;
        int amount;
        // Compared for debits only; a refused credit shows in `after`, `label` and `logsAnError`
        // instead.
        bool accepted;
        int after;
        const char* label; // empty: none shown
        bool logsAnError;
    };
    // Credits stop at INT_MAX and the label tells what was really added: from INT_MAX - 10 a
    // credit of 50 has room for 10, hence "+10". A price of zero is accepted and still shows a
    // label. Negative amounts are refused with an error, while a debit the balance does not cover
    // is refused without one.
    const Case cases[] = {
        {"a prize", 0, Op::Credit, 50, true, 50, "+50", false},
        {"exactly the price", 300, Op::Debit, 300, true, 0, "-300", false},
        {"one coin short", 299, Op::Debit, 300, false, 299, "", false},
        {"a free item", 5, Op::Debit, 0, true, 5, "-0", false},
        {"a credit past the largest balance stops there", INT_MAX - 10, Op::Credit, 50, true,
         INT_MAX, "+10", false},
        {"a full wallet takes nothing more", INT_MAX, Op::Credit, 50, true, INT_MAX, "+0", false},
        {"a negative credit", 100, Op::Credit, -20, false, 100, "", true},
        {"a negative price", 100, Op::Debit, -20, false, 100, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Economy e;
        // Stored before the wallet starts, so its text shows this balance from the outset. Refused
        // rows need that: once 300 is refused to a wallet of 299, the text must still read "299".
        ASSERT_TRUE(e.prefs().setInt("Coins", c.before));
        park::CoinSystem& coins = e.addWallet();
        // Drops what the set-up logged, so the error check below sees the operation alone.
        e.tw.logs().clear();
        if (c.op == Op::Credit) {
            coins.AddCoins(c.amount);
        } else {
            EXPECT_EQ(coins.CanPurchaseItem(c.amount), c.accepted);
        }
        EXPECT_EQ(e.prefs().getInt("Coins"), c.after);
        EXPECT_EQ(e.coinsText->text, std::to_string(c.after));
        EXPECT_EQ(e.label->object().activeSelf(), *c.label != '\0');
        if (*c.label) {
            EXPECT_EQ(e.label->text, c.label);
        }
        EXPECT_EQ(e.tw.logs().containsError(""), c.logsAnError);
    }
}

TEST(CoinSystem, ACreditFallsGreenFromTwentyAndADebitRisesRedToTwentyInOneSecond) {
    struct Case {
        bool debit;
        vec4 colour;
        float from, to;
    };
    for (const Case& c : {Case{false, kGreen, 20, 0}, Case{true, kRed, 0, 20}}) {
        SCOPED_TRACE(c.debit ? "debit" : "credit");
        Economy e;
        park::CoinSystem& coins = e.addWallet();
        Transform& t = e.label->object().transform();
        // Plays the label alone, with no coins moved, so the 75 needs no balance behind it.
        coins.PlayAnimation(c.debit, 75);
        EXPECT_EQ(e.label->text, c.debit ? "-75" : "+75");
        EXPECT_EQ(e.label->color(), c.colour);
        // The fixture left the label at height 7, so finding `from` here shows that the call sets
        // the start height itself, before any frame runs.
        EXPECT_EQ(t.localPosition(), vec3(35, c.from, 0)) << "x is kept, z is 0";
        EXPECT_TRUE(e.label->object().activeSelf());

        e.tw.seconds(0.5);
        // Half-way, the label must be more than 1 away from both ends, which shows it moving
        // without fixing the curve it follows.
        EXPECT_GT(std::abs(t.localPosition().y - c.from), 1.0f);
        EXPECT_GT(std::abs(t.localPosition().y - c.to), 1.0f);
        EXPECT_TRUE(e.label->object().activeSelf());
        // Brings the total to 1.1 seconds, just past the end of the tween.
        e.tw.seconds(0.6);
        EXPECT_EQ(t.localPosition(), vec3(35, c.to, 0));
        EXPECT_FALSE(e.label->object().activeSelf());
    }
}

TEST_F(EconomyTest, ASecondLabelRestartsTheFirstWhoseEndHidesItEarly) {
    park::CoinSystem& coins = addWallet();
    Transform& t = label->object().transform();
    coins.PlayAnimation(false, 50);
    tw.seconds(0.5);
    // Starts at 0.5 seconds, so the first tween is due to end at 1.0 and this one at 1.5.
    coins.PlayAnimation(true, 300);
    EXPECT_EQ(label->text, "-300");
    EXPECT_EQ(label->color(), kRed);
    EXPECT_EQ(t.localPosition().y, 0.0f);

    tw.seconds(0.6);
    EXPECT_FALSE(label->object().activeSelf()) << "the first tween's end hides the label";
    EXPECT_TRUE(tween::isTweening(label->object())) << "while the second still runs";
    // At 1.7 seconds the second tween is over as well: it went on moving the hidden label up to
    // 20.
    tw.seconds(0.6);
    EXPECT_EQ(t.localPosition().y, 20.0f);
    EXPECT_FALSE(label->object().activeSelf());
}

TEST_F(EconomyTest, AWriteThatFailsChargesAndShowsNothing) {
    ASSERT_TRUE(prefs().setInt("Coins", 300));
    park::CoinSystem& coins = addWallet();
    {
        // Taken only after the 300 are stored, since that write would fail under the lock too.
        WriteLock lock(prefs().file());
        coins.AddCoins(50);
        // The balance of 300 covers this price, so the refusal comes from the failed write.
        EXPECT_FALSE(coins.CanPurchaseItem(100));
    }
    EXPECT_EQ(prefs().getInt("Coins"), 300);
    EXPECT_EQ(coinsText->text, "300");
    EXPECT_FALSE(label->object().activeSelf());
    EXPECT_EQ(tw.logs().count("Coins\" failed"), 2) << "the store says why, for each write";
}

TEST(CoinSystem, TheTestingPurchaseSpendsTwoThousandFiveHundredAndSaysHowItWent) {
    struct Case {
        int before, after;
        const char* line;
    };
    // The price is 2500: 3000 leaves 500, while 2499 is one coin short and stays whole.
    for (const Case& c :
         {Case{3000, 500, "Item Purchase Successfully"}, Case{2499, 2499, "Not Enough Coins"}}) {
        SCOPED_TRACE(c.line);
        Economy e;
        ASSERT_TRUE(e.prefs().setInt("Coins", c.before));
        e.addWallet().TestingPurchase();
        EXPECT_EQ(e.prefs().getInt("Coins"), c.after);
        // Both outcomes are looked for among the errors, the successful purchase's line included.
        EXPECT_TRUE(e.tw.logs().containsError(c.line));
    }
}
