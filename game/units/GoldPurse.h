#pragma once
// The player's gold in one battle: what tanks are paid from. It fills from the
// director's refill and the gold pickups and never holds more than its
// capacity; the start and the capacity come from the gold-capacity level.

class GoldPurse {
  public:
    GoldPurse() = default;
    GoldPurse(int gold, int capacity) : gold_(gold), capacity_(capacity) {}

    int gold() const { return gold_; }
    int capacity() const { return capacity_; }
    bool isFull() const { return gold_ >= capacity_; }
    bool canPay(int cost) const { return cost <= gold_; }

    // Adds `amount` (a payment is negative); what the capacity cannot hold is lost.
    void add(int amount) {
        gold_ += amount;
        if (gold_ >= capacity_) gold_ = capacity_;
    }

  private:
    int gold_ = 0;
    int capacity_ = 0;
};
