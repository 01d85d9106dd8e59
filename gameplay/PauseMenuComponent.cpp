#include "gameplay/PauseMenuComponent.h"

GameComponent* PauseMenuComponent::Create(GameObject* newOwner) { return CreateWithType(newOwner, 0); }

GameComponent* PauseMenuComponent::CreateWithType(GameObject* newOwner, std::int32_t newMenuType) {
  auto* component = new PauseMenuComponent();
  component->owner = newOwner;
  component->menuType = newMenuType;
  return component;
}

GameComponent* PauseMenuComponent::CreateFromLevel(GameObject* newOwner, LevelFields& /*fields*/) {
  return Create(newOwner);
}

void PauseMenuComponent::WriteLevelFields(JsonSerializer& /*out*/) {}

void PauseMenuComponent::Initialize() {}

Message* PauseMenuComponent::HandleMessage(Message* message) { return message; }

void PauseMenuComponent::Update(float /*dt*/) {}

bool PauseMenuComponent::Activate() { return false; }

bool PauseMenuComponent::IsItem(std::int32_t /*menuType*/) { return true; }
