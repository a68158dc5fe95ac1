/*
 * Calls `Step` on the components that joined a stage, from one roster per stage that is made on
 * first use and added to `Loop`. `JoinStage` lists a component once, and the sweep after each
 * round drops those no longer running.
 */
#include "Engine/Scene/Stepped.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"

#include <map>

inline namespace Engine {

class Stepped::Roster : public RefCounted {
public:
    static Roster& Of(Stage stage) {
        Ref<Roster>& roster = Immortal<std::map<Stage, Ref<Roster>>>()[stage];
        if (!roster) {
            roster = MakeRef<Roster>();
            Loop::Add(stage, Action(roster.Get(), &Roster::StepAll));
        }
        return *roster;
    }

    void Add(Component& component, Stepped& stepped) { members.push_back({component, &stepped}); }

private:
    struct Member {
        Handle<Component> component;
        Stepped* stepped;

        bool IsRunning() const { return component && component->IsActiveAndEnabled(); }
    };

    void StepAll() {
        // Those who join meanwhile wait: steps that create one another must not hold up the frame.
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            // Indexed afresh each time, because a step may append to `members` and so move them.
            if (members[i].IsRunning()) {
                Log::Guard([&] { members[i].stepped->Step(); });
            }
        }
        std::erase_if(members, [](const Member& member) {
            // `stepped` is followed only while the component lives. Clearing `listed` lets a
            // disabled one join again.
            if (member.component) {
                member.stepped->listed = member.IsRunning();
            }
            return !member.IsRunning();
        });
    }

    std::vector<Member> members;
};

void Stepped::JoinStage(Component& self, Stage stage) {
    if (!std::exchange(listed, true)) {
        Roster::Of(stage).Add(self, *this);
    }
}

} // namespace Engine
